/*
 * Reads a dropped text file for the memo and turns every problem into an UnreadableDroppedFile
 * whose German message shows the path with native separators. The file's metadata is checked
 * first. It is then opened and read up to a capped length. The bytes are decoded as UTF-16 when
 * they start with a byte-order mark, and by the shared input codec otherwise.
 */
#include "text_file_drop.hpp"

#include "common/text_codec.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <optional>

namespace tarvolin::app {

namespace {

[[noreturn]] void refuse(const QString& message) {
    throw UnreadableDroppedFile(message.toStdString());
}

QString cannotReadMessage(const QString& path, const QString& reason) {
    return QStringLiteral("Datei %1 kann nicht gelesen werden. %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString tooLargeMessage(const QString& path) {
    return QStringLiteral("Datei %1 ist größer als 16 MiB und wurde nicht gelesen.")
        .arg(QDir::toNativeSeparators(path));
}

void refuseAnythingButASmallRegularFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        refuse(cannotReadMessage(path, QStringLiteral("Sie existiert nicht.")));
    }
    if (!info.isFile()) {
        refuse(cannotReadMessage(path, QStringLiteral("Sie ist keine gewöhnliche Datei.")));
    }
    // Checked before opening, so an oversized file is never read; the size is checked again after
    // reading.
    if (info.size() > maxDroppedFileBytes) {
        refuse(tooLargeMessage(path));
    }
}

// Windows editors save "Unicode" text as UTF-16 behind a byte-order mark, which names the
// byte order; the mark itself is dropped.
std::optional<std::u32string> decodeUtf16WithByteOrderMark(const QByteArray& bytes) {
    const bool littleEndian = bytes.startsWith("\xFF\xFE");
    if (!littleEndian && !bytes.startsWith("\xFE\xFF")) {
        return std::nullopt;
    }
    // The mark picks the byte order: FF FE first means little-endian, FE FF big-endian.
    QStringDecoder decoder(littleEndian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
    const QString text = decoder.decode(bytes);
    return text.toStdU32String();
}

} // namespace

std::u32string readDroppedTextFile(const QString& path) {
    refuseAnythingButASmallRegularFile(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        refuse(cannotReadMessage(path, QStringLiteral("Sie lässt sich nicht öffnen.")));
    }
    // One byte more than allowed tells a file that grew since it was looked at.
    const QByteArray bytes = file.read(maxDroppedFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        refuse(cannotReadMessage(path, QStringLiteral("Beim Lesen trat ein Fehler auf.")));
    }
    // A file of exactly 16 MiB reads 16,777,216 bytes and passes; one that grew to more reads
    // 16,777,217 and is refused.
    if (bytes.size() > maxDroppedFileBytes) {
        refuse(tooLargeMessage(path));
    }
    if (const auto utf16 = decodeUtf16WithByteOrderMark(bytes)) {
        return *utf16;
    }
    // All other bytes, an empty file included, go to the shared codec.
    return codec::decodeInputText(std::string_view(bytes.constData(), bytes.size()));
}

} // namespace tarvolin::app
