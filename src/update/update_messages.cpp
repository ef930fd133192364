/*
 * Builds the German texts of the update check: memo lines that put a caller's time stamp before a
 * fixed phrase, and failure reasons for network errors, HTTP statuses, a timeout, an oversized
 * body and a body that is no number. Helpers in the anonymous namespace escape raw bytes for
 * display and map Qt network errors and HTTP statuses to German, which requestFailedReason wraps
 * in one common lead-in. Apart from the status table built on first use, nothing holds state.
 */
#include "update/update_messages.hpp"

#include <algorithm>
#include <map>

namespace tarvolin::update {

namespace {

// Only this many body bytes are shown in a not-a-number reason; anything beyond them is replaced
// by a single ellipsis.
constexpr qsizetype shownBodyBytes = 32;

// Line feed, carriage return and tab get backslash escapes; bytes from 0x20 to 0x7E show as
// themselves, and every other byte, DEL and 0x80 to 0xFF included, becomes \x with two upper-case
// hex digits, so 0x07 gives "\x07" and 0xC3 gives "\xC3".
QString visibleByte(char byte) {
    switch (byte) {
    case '\n':
        return QStringLiteral("\\n");
    case '\r':
        return QStringLiteral("\\r");
    case '\t':
        return QStringLiteral("\\t");
    default:
        break;
    }
    // Going through unsigned char keeps bytes above 0x7F from turning negative where char is
    // signed, so the range test and the hex number see 0 to 255.
    const auto code = static_cast<unsigned char>(byte);
    if (code >= 0x20 && code < 0x7F) {
        return QString(QChar(code));
    }
    return QStringLiteral("\\x%1").arg(QString::number(code, 16).toUpper().rightJustified(2, u'0'));
}

// An empty body gives an empty text; a body of exactly 32 bytes is shown whole without an
// ellipsis, a 40-byte one as its first 32 bytes plus "…". One escaped byte can take four
// characters, so the text can be longer than 32 characters.
QString visibleBody(const QByteArray& body) {
    QString text;
    for (const char byte : body.first(std::min(body.size(), shownBodyBytes))) {
        text += visibleByte(byte);
    }
    if (body.size() > shownBodyBytes) {
        text += u'…';
    }
    return text;
}

// The HTTP status the server answered with, named in German for the common ones.
QString httpStatusReason(int status) {
    // A status without a name here still gets the general sentence: 418 gives "…HTTP-Status 418.",
    // while 404 gives "…HTTP-Status 404 (Datei nicht gefunden).".
    static const std::map<int, QString> names = {
        {400, QStringLiteral("ungültige Anfrage")},
        {401, QStringLiteral("Anmeldung erforderlich")},
        {403, QStringLiteral("Zugriff verweigert")},
        {404, QStringLiteral("Datei nicht gefunden")},
        {408, QStringLiteral("Zeitüberschreitung der Anfrage")},
        {410, QStringLiteral("Datei nicht mehr vorhanden")},
        {429, QStringLiteral("zu viele Anfragen")},
        {500, QStringLiteral("interner Serverfehler")},
        {502, QStringLiteral("fehlerhaftes Gateway")},
        {503, QStringLiteral("Dienst nicht verfügbar")},
        {504, QStringLiteral("Gateway-Zeitüberschreitung")},
    };
    const QString reason =
        QStringLiteral("Der Server antwortete mit dem HTTP-Status %1").arg(status);
    const auto name = names.find(status);
    return name == names.end() ? reason + u'.'
                               : reason + QStringLiteral(" (%1).").arg(name->second);
}

// The listed network errors are answered first and win even when an HTTP status is known; only for
// the others does a status of 400 or more decide, so an unlisted error with status 503 reads
// "Dienst nicht verfügbar". Everything else falls back to one of two general reasons carrying Qt's
// own text.
QString germanNetworkReason(QNetworkReply::NetworkError error, int httpStatus, const QString& host,
                            const QString& systemText) {
    switch (error) {
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("Der Server %1 wurde nicht gefunden.").arg(host);
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("Der Server %1 hat die Verbindung abgelehnt.").arg(host);
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("Der Server %1 hat die Verbindung vorzeitig beendet.").arg(host);
    case QNetworkReply::TimeoutError:
        return QStringLiteral("Der Server %1 hat nicht rechtzeitig geantwortet.").arg(host);
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return QStringLiteral("Keine Netzwerkverbindung.");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("Die sichere Verbindung zum Server %1 ist gescheitert.").arg(host);
    default:
        break;
    }
    if (httpStatus >= 400) {
        return httpStatusReason(httpStatus);
    }
    if (error == QNetworkReply::UnknownNetworkError) {
        return QStringLiteral("Das Netzwerk ist nicht erreichbar (%1).").arg(systemText);
    }
    return QStringLiteral("Unbekannter Netzwerkfehler (%1).").arg(systemText);
}

} // namespace

QString searchingLine(const QString& timeOfDay) {
    return timeOfDay + QStringLiteral(": Suche Updateinformationen");
}

QString updateAvailableLine(const QString& timeOfDay) {
    return timeOfDay + QStringLiteral(": Update verfügbar!");
}

QString noUpdateLine(const QString& timeOfDay, const QByteArray& serverCode) {
    return timeOfDay + QStringLiteral(": Kein Update verfügbar! (Code: %1)")
                           .arg(QString::fromLatin1(serverCode));
}

QString noUpdateDataLine(const QString& timeOfDay) {
    return timeOfDay +
           QStringLiteral(": Keine Updatedaten gefunden - Interneteinstellungen prüfen!");
}

QString failedLine(const QString& timeOfDay, const QString& reason) {
    return timeOfDay + QStringLiteral(": ") + reason;
}

QString requestFailedReason(QNetworkReply::NetworkError error, int httpStatus, const QString& host,
                            const QString& systemText) {
    return QStringLiteral("Der Update-Server konnte nicht abgefragt werden: %1")
        .arg(germanNetworkReason(error, httpStatus, host, systemText));
}

// Exactly 1000 ms reads "einer Sekunde", other whole seconds as seconds (15000 gives "15
// Sekunden", 0 gives "0 Sekunden"), anything else in milliseconds (1500 gives "1500
// Millisekunden").
QString timeoutReason(std::chrono::milliseconds timeout) {
    const auto milliseconds = timeout.count();
    QString duration;
    if (milliseconds == 1000) {
        duration = QStringLiteral("einer Sekunde");
    } else if (milliseconds % 1000 == 0) {
        duration = QStringLiteral("%1 Sekunden").arg(milliseconds / 1000);
    } else {
        duration = QStringLiteral("%1 Millisekunden").arg(milliseconds);
    }
    return QStringLiteral(
               "Zeitüberschreitung: Der Update-Server hat nicht innerhalb von %1 geantwortet.")
        .arg(duration);
}

// The size in this text is written out, not taken from UpdateCheck::maximumBodySize, so the two
// must change together.
QString bodyTooLargeReason() {
    return QStringLiteral(
        "Die Antwort des Update-Servers ist größer als 64 KiB und wurde nicht gelesen.");
}

QString notANumberReason(const QByteArray& body) {
    return QStringLiteral("'%1' ist kein gültiger Integerwert").arg(visibleBody(body));
}

} // namespace tarvolin::update
