/*
 * Tests readDroppedTextFile from two sides. One suite writes each row's bytes to a file in a
 * temporary folder and compares the decoded UTF-32 text. The other builds things that cannot be
 * read as a regular file and checks the exact message that the thrown UnreadableDroppedFile
 * carries. Each fixture owns its QTemporaryDir, so everything a test creates is removed when that
 * test ends. The limit maxDroppedFileBytes is checked at both edges: a file of exactly the limit
 * is read, and one byte more is refused.
 */
#include "app/text_file_drop.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <string>

namespace tarvolin::app {

using namespace std::string_literals;
namespace {

// One decoding case: name becomes the test's name through the generator lambda, bytes are the
// file's content and text is the result expected from them.
struct ReadRow {
    std::string name;
    std::string bytes;
    std::u32string text;
};

// gtest prints a parameter when a test fails; printing only the name keeps raw bytes out of that
// output.
void PrintTo(const ReadRow& row, std::ostream* out) {
    *out << row.name;
}

class DroppedFile : public testing::Test {
  protected:
    // QFile closes when it goes out of scope, so the bytes are on disk before the returned path is
    // read; a failed open is recorded but does not stop the test.
    QString write(const QString& name, const std::string& bytes) const {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return path;
    }
    QTemporaryDir folder;
};

class ReadDroppedTextFile : public DroppedFile, public testing::WithParamInterface<ReadRow> {};

TEST_P(ReadDroppedTextFile, DecodesTheFile) {
    // Every row uses the same file name; this is safe because each test gets its own fixture and
    // so its own folder.
    EXPECT_EQ(readDroppedTextFile(write("KB.txt", GetParam().bytes)), GetParam().text);
}

// The UTF-16 rows use the s suffix so that their zero bytes stay in the std::string; a plain
// literal would end at the first zero. The mixed row expects each line decoded on its own, and the
// double-mark row expects only the first mark to be removed, the second surviving as U+FEFF.
INSTANTIATE_TEST_SUITE_P(
    Rows, ReadDroppedTextFile,
    testing::Values(ReadRow{"Utf8",
                            "Verteidiger gegen\xc3\xbc"
                            "ber\r\n",
                            U"Verteidiger gegenüber\r\n"},
                    ReadRow{"Windows1252",
                            "gegen\xfc"
                            "ber \x80",
                            U"gegenüber €"},
                    ReadRow{"EachLineInItsOwnEncoding",
                            "gegen\xc3\xbc"
                            "ber\r\nGau\xdf\xa0Plasma \x80\r\n",
                            U"gegenüber\r\nGauß\u00A0Plasma €\r\n"},
                    ReadRow{"Utf8ByteOrderMarkIsDropped", "\xef\xbb\xbfKB", U"KB"},
                    ReadRow{"OnlyTheLeadingMarkIsDropped", "\xef\xbb\xbf\xef\xbb\xbfKB",
                            U"\uFEFFKB"},
                    ReadRow{"Utf16LittleEndianAsWindowsSavesIt",
                            "\xFF\xFEg\0\xFC\0\x20\x22\r\0\n\0"s, U"gü\u2220\r\n"},
                    ReadRow{"Utf16BigEndian", "\xFE\xFF\0K\0B"s, U"KB"}, ReadRow{"Empty", "", U""}),
    [](const auto& info) { return info.param.name; });

TEST_F(DroppedFile, ReadsAFileOfExactlyTheLimit) {
    // Every byte is 'a', which decodes to one character whichever encoding is picked, so the text
    // length must equal the byte count.
    const std::string bytes(maxDroppedFileBytes, 'a');
    EXPECT_EQ(readDroppedTextFile(write("gross.txt", bytes)).size(), bytes.size());
}

struct RefusalRow {
    std::string name;
    // Makes the thing to drop in the folder and returns its path.
    std::function<QString(const QTemporaryDir&)> make;
    QString message; // %1 is the native path
};

void PrintTo(const RefusalRow& row, std::ostream* out) {
    *out << row.name;
}

// Holds only a folder, since the refusal rows create their own files and need no write helper.
class RefuseDroppedFile : public testing::TestWithParam<RefusalRow> {
  protected:
    QTemporaryDir folder;
};

TEST_P(RefuseDroppedFile, ThrowsTheMessageTheUserReads) {
    // make runs inside the test body, so an EXPECT failing inside it counts against this row.
    const QString path = GetParam().make(folder);
    try {
        readDroppedTextFile(path);
        FAIL() << "no error";
    } catch (const UnreadableDroppedFile& error) {
        // what() is read as UTF-8, and the path is put into the message in native separators,
        // exactly as the user would see it.
        EXPECT_EQ(QString::fromUtf8(error.what()),
                  GetParam().message.arg(QDir::toNativeSeparators(path)));
    }
}

// resize sets the length without writing any content, so the over-limit file never has to be built
// in memory.
QString sparseFile(const QTemporaryDir& folder, qint64 size) {
    const QString path = folder.filePath("riesig.txt");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_TRUE(file.resize(size));
    return path;
}

// The trailing blank lets each row append its reason directly after this sentence.
const QString cannotRead = QStringLiteral("Datei %1 kann nicht gelesen werden. ");

INSTANTIATE_TEST_SUITE_P(
    Rows, RefuseDroppedFile,
    testing::Values(
        RefusalRow{"Missing", [](const QTemporaryDir& d) { return d.filePath("fehlt.txt"); },
                   cannotRead + "Sie existiert nicht."},
        RefusalRow{"Folder", [](const QTemporaryDir& d) { return d.path(); },
                   cannotRead + "Sie ist keine gewöhnliche Datei."},
        RefusalRow{"NamedPipeThatNoOneWrites",
                   [](const QTemporaryDir& d) {
                       const QString path = d.filePath("rohr");
                       // Opening a FIFO for reading blocks until a writer appears, so this row
                       // only finishes if the pipe is refused before any read.
                       EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
                       return path;
                   },
                   cannotRead + "Sie ist keine gewöhnliche Datei."},
        RefusalRow{"Device", [](const QTemporaryDir&) { return QStringLiteral("/dev/zero"); },
                   cannotRead + "Sie ist keine gewöhnliche Datei."},
        RefusalRow{"OneByteOverTheLimit",
                   [](const QTemporaryDir& d) { return sparseFile(d, maxDroppedFileBytes + 1); },
                   "Datei %1 ist größer als 16 MiB und wurde nicht gelesen."}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tarvolin::app
