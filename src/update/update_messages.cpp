#include "update/update_messages.hpp"

#include <algorithm>

namespace tarvolin::update {

namespace {

constexpr qsizetype shownBodyBytes = 32;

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
    const auto code = static_cast<unsigned char>(byte);
    if (code >= 0x20 && code < 0x7F) {
        return QString(QChar(code));
    }
    return QStringLiteral("\\x%1").arg(QString::number(code, 16).toUpper().rightJustified(2, u'0'));
}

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

QString requestFailedReason(const QString& networkError) {
    return QStringLiteral("Der Update-Server konnte nicht abgefragt werden: %1").arg(networkError);
}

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

QString bodyTooLargeReason() {
    return QStringLiteral(
        "Die Antwort des Update-Servers ist größer als 64 KiB und wurde nicht gelesen.");
}

QString notANumberReason(const QByteArray& body) {
    return QStringLiteral("'%1' ist kein gültiger Integerwert").arg(visibleBody(body));
}

} // namespace tarvolin::update
