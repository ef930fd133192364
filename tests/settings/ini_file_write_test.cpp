/*
 * Tests IniFile's writes against the exact bytes on disk. A table of before and after files checks
 * that writeString touches only the target key's line, where new keys and sections land, which
 * line breaks they use, and when a line is stored as Windows-1252 or as UTF-8. Every row also
 * reads the value back through the same object, so writing and reading must agree. The fixture
 * tests cover creating folders, number and boolean text, the read length cut, line breaks inside
 * values, non-ASCII paths with their error message, and keeping symbolic links and POSIX
 * permissions.
 */
#include "common/utf8_path.hpp"
#include "settings/ini_file.hpp"
#include "temp_settings.hpp"

#include <gtest/gtest.h>

namespace tarvolin::settings {
namespace {

using test::readBytes;
using test::TempFolder;
using test::utf8;
using test::writeBytes;

// One table case: the file's bytes before the write, what is written, and the exact bytes expected
// after; name becomes the gtest case name, so it must be letters, digits or underscores.
struct WriteRow {
    const char* name;
    std::string before;
    std::u32string section;
    std::u32string key;
    std::u32string value;
    std::string after;
};

class WriteString : public testing::TestWithParam<WriteRow> {
  protected:
    // The fixture is built anew for each row, so every row starts in its own folder and cannot see
    // another row's file.
    TempFolder folder;
};

TEST_P(WriteString, ChangesOnlyTheKeysLine) {
    const auto& row = GetParam();
    writeBytes(folder.settingsPath(), row.before);
    // writeString is called on a const IniFile, and the readString below on the same object must
    // already see the new value.
    const IniFile file(folder.settingsPath());
    file.writeString(row.section, row.key, row.value);
    EXPECT_EQ(readBytes(folder.settingsPath()), row.after);
    // A missing key would read back as "<default>"; both sides are compared as UTF-8 text so a
    // failure prints readable strings.
    EXPECT_EQ(utf8(file.readString(row.section, row.key, U"<default>")), utf8(row.value));
}

// An existing line keeps its indent, key spelling, spaces around '=' and line break, losing only
// trailing spaces after the old value; sections and keys match regardless of case. A new key
// follows the section's last key line, before blank lines, in the first of duplicate sections, and
// a missing final break is added. A new section is appended after any byte order mark, with the
// file's line break or CRLF in an empty file. A line is Windows-1252 where it can be, else wholly
// UTF-8, also when its Windows-1252 bytes would read as UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Rows, WriteString,
    testing::Values(
        WriteRow{"InPlaceKeepsEveryOtherByte",
                 "\xEF\xBB\xBF; Tarvolin\r\n[Optionen]\nTechs=1\r\n  Text =  alt  \r\n"
                 "Unbekannt=x\r\n\r\n[Smilie]\rAngreifer=3",
                 U"Optionen", U"Text", U"neu",
                 "\xEF\xBB\xBF; Tarvolin\r\n[Optionen]\nTechs=1\r\n  Text =  neu\r\n"
                 "Unbekannt=x\r\n\r\n[Smilie]\rAngreifer=3"},
        WriteRow{"InPlaceOnLastLineWithoutLineBreak", "[Smilie]\r\nAngreifer=3", U"Smilie",
                 U"Angreifer", U"7", "[Smilie]\r\nAngreifer=7"},
        WriteRow{"InPlaceKeepsTheKeysSpelling", "[FARBEN]\r\nl.j\xC4GER=#000000\r\n", U"Farben",
                 U"L.Jäger", U"#D50071", "[FARBEN]\r\nl.j\xC4GER=#D50071\r\n"},
        WriteRow{"NewKeyAfterTheSectionsLastLineBeforeBlankLines",
                 "[Optionen]\r\nTechs=1\r\n\r\n[Farben]\r\nMond=#FF0000\r\n", U"Optionen", U"Quote",
                 U"1", "[Optionen]\r\nTechs=1\r\nQuote=1\r\n\r\n[Farben]\r\nMond=#FF0000\r\n"},
        WriteRow{"NewKeyInLastSectionWithoutFinalLineBreak", "[Optionen]\nTechs=1", U"Optionen",
                 U"Quote", U"1", "[Optionen]\nTechs=1\nQuote=1\n"},
        WriteRow{"NewKeyUnderAHeaderWithoutKeys", "[Farben]\r\n\r\n", U"Farben", U"Mond",
                 U"#FF0000", "[Farben]\r\nMond=#FF0000\r\n\r\n"},
        WriteRow{"NewKeyGoesToTheFirstOfDuplicateSections",
                 "[Farben]\r\nRip=#1\r\n[Farben]\r\nRip=#2\r\n", U"Farben", U"Mond", U"#3",
                 "[Farben]\r\nRip=#1\r\nMond=#3\r\n[Farben]\r\nRip=#2\r\n"},
        WriteRow{"NewSectionAtTheEnd", "[Optionen]\r\nTechs=1", U"Farben", U"Mond", U"#FF0000",
                 "[Optionen]\r\nTechs=1\r\n[Farben]\r\nMond=#FF0000\r\n"},
        WriteRow{"NewSectionUsesTheFilesLineBreaks", "[Optionen]\rTechs=1\r", U"Farben", U"Mond",
                 U"#FF0000", "[Optionen]\rTechs=1\r[Farben]\rMond=#FF0000\r"},
        WriteRow{"NewSectionAfterAByteOrderMark", "\xEF\xBB\xBF", U"Farben", U"Mond", U"#FF0000",
                 "\xEF\xBB\xBF[Farben]\r\nMond=#FF0000\r\n"},
        WriteRow{"Windows1252OnDisk", "", U"Farben", U"Gauß", U"#A2C100",
                 "[Farben]\r\nGau\xDF=#A2C100\r\n"},
        WriteRow{"ValueWindows1252CannotHoldIsWrittenAsUtf8", "[Optionen]\r\nText=J\xE4ger\r\n",
                 U"Optionen", U"Text", U"Łódź ✓",
                 "[Optionen]\r\nText=\xC5\x81\xC3\xB3\x64\xC5\xBA \xE2\x9C\x93\r\n"},
        WriteRow{"WholeLineBecomesUtf8", "[Farben]\r\nL.J\xE4ger=#1\r\n", U"Farben", U"L.Jäger",
                 U"✓", "[Farben]\r\nL.J\xC3\xA4ger=\xE2\x9C\x93\r\n"},
        WriteRow{"Utf8LineReturnsToWindows1252",
                 "[Optionen]\r\nText=\xC5\x81\xC3\xB3\x64\xC5\xBA\r\n", U"Optionen", U"Text",
                 U"Jäger", "[Optionen]\r\nText=J\xE4ger\r\n"},
        WriteRow{"Windows1252BytesThatWouldReadAsUtf8AreWrittenAsUtf8", "", U"Optionen", U"Text",
                 U"Ã¤", "[Optionen]\r\nText=\xC3\x83\xC2\xA4\r\n"},
        WriteRow{"EmptyValue", "[Optionen]\r\nText=Kabooom\r\n", U"Optionen", U"Text", U"",
                 "[Optionen]\r\nText=\r\n"}),
    [](const auto& info) { return info.param.name; });

class IniFileWrite : public testing::Test {
  protected:
    TempFolder folder;
};

// Neither folder a nor b exists; the first write must create both along with the file.
TEST_F(IniFileWrite, FirstWriteCreatesTheFileAndItsFolders) {
    const auto path = folder.path() / "a" / "b" / "tarvolin.ini";
    IniFile(path).writeString(U"Farben", U"Kreuzer", U"#00FF00");
    EXPECT_EQ(readBytes(path), "[Farben]\r\nKreuzer=#00FF00\r\n");
}

// Integers are written in decimal with their sign, booleans as 1 and 0, and new keys are appended
// in call order.
TEST_F(IniFileWrite, IntegersAndBooleans) {
    const IniFile file(folder.settingsPath());
    file.writeInteger(U"Optionen", U"Ausrichtung", -1);
    file.writeBool(U"Optionen", U"Techs", true);
    file.writeBool(U"Optionen", U"Quote", false);
    EXPECT_EQ(readBytes(folder.settingsPath()),
              "[Optionen]\r\nAusrichtung=-1\r\nTechs=1\r\nQuote=0\r\n");
    EXPECT_EQ(file.readInteger(U"Optionen", U"Ausrichtung", 0), -1);
}

// Writing has no length cap, but readString returns at most 2047 characters, so 3000 characters
// read back as the first 2047.
TEST_F(IniFileWrite, LongValueIsWrittenWholeAndReadBackCut) {
    const IniFile file(folder.settingsPath());
    const std::u32string value(3000, U'k');
    file.writeString(U"Optionen", U"Text", value);
    EXPECT_EQ(readBytes(folder.settingsPath()),
              "[Optionen]\r\nText=" + std::string(3000, 'k') + "\r\n");
    EXPECT_EQ(file.readString(U"Optionen", U"Text", U""), value.substr(0, 2047));
}

// Each CR and LF in the value becomes a space, so the CRLF gives two spaces, everything stays on
// the Text line, and no Farben section or S.Jäger key comes into being.
TEST_F(IniFileWrite, LineBreaksInAValueCannotAddLines) {
    const IniFile file(folder.settingsPath());
    file.writeString(U"Optionen", U"Text", U"a\r\n[Farben]\nS.Jäger=");
    EXPECT_EQ(readBytes(folder.settingsPath()), "[Optionen]\r\nText=a  [Farben] S.J\xE4ger=\r\n");
    EXPECT_EQ(file.readString(U"Farben", U"S.Jäger", U"<default>"), U"<default>");
}

// A folder and a file name with umlauts: the path reaches the system whole, on Windows in
// its wide form, and the user's message names it in UTF-8.
TEST_F(IniFileWrite, PathWithUmlauts) {
    const std::string folderName = "Einstellungen f\xC3\xBCr J\xC3\xA4ger";
    const auto umlautFolder = folder.path() / codec::pathFromUtf8(folderName);
    const auto path = umlautFolder / codec::pathFromUtf8("tarvol\xC3\xAFn.ini");
    const IniFile file(path);
    file.writeString(U"Optionen", U"Text", U"Gauß");
    EXPECT_EQ(readBytes(path), "[Optionen]\r\nText=Gau\xDF\r\n");
    EXPECT_EQ(file.readString(U"Optionen", U"Text", U""), U"Gauß");
    // Beside the file there is only its .lock file, so no temporary file is left behind.
    EXPECT_EQ(test::namesIn(umlautFolder),
              (std::vector<std::string>{"tarvol\xC3\xAFn.ini", "tarvol\xC3\xAFn.ini.lock"}));

    // A directory standing where the file should be must make the write throw WriteError.
    const auto folderInThePlace = umlautFolder / "tarvolin.ini";
    std::filesystem::create_directory(folderInThePlace);
    try {
        IniFile(folderInThePlace).writeBool(U"Optionen", U"Techs", true);
        ADD_FAILURE() << "a folder in the file's place was written";
    } catch (const WriteError& error) {
        const std::string message = error.what();
        // The message is the German user text with the path in UTF-8, so the umlaut folder name
        // appears in it unchanged.
        EXPECT_EQ(message, "In " + codec::utf8FromPath(folderInThePlace) +
                               " kann nicht geschrieben werden. Das ist ein Ordner, keine Datei.");
        EXPECT_NE(message.find(folderName), std::string::npos) << message;
    }
}

// The write must go through the link to its target and leave the link itself a link.
TEST_F(IniFileWrite, WritingThroughASymbolicLinkKeepsTheLink) {
#ifdef _WIN32
    GTEST_SKIP() << "POSIX only: symbolic links need extra rights on Windows";
#else
    const auto real = folder.path() / "real.ini";
    writeBytes(real, "[Optionen]\r\nTechs=0\r\n");
    std::filesystem::create_symlink(real, folder.settingsPath());
    IniFile(folder.settingsPath()).writeBool(U"Optionen", U"Techs", true);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.settingsPath()));
    EXPECT_EQ(readBytes(real), "[Optionen]\r\nTechs=1\r\n");
#endif
}

// Mode 0640 must be unchanged after the write, so the rewrite may not reset the file's
// permissions.
TEST_F(IniFileWrite, KeepsTheFilesPermissions) {
#ifdef _WIN32
    GTEST_SKIP() << "POSIX only: Windows files have no permission bits beyond read-only";
#else
    writeBytes(folder.settingsPath(), "[Optionen]\r\nTechs=0\r\n");
    std::filesystem::permissions(folder.settingsPath(), std::filesystem::perms(0640));
    IniFile(folder.settingsPath()).writeBool(U"Optionen", U"Techs", true);
    EXPECT_EQ(std::filesystem::status(folder.settingsPath()).permissions(),
              std::filesystem::perms(0640));
#endif
}

} // namespace
} // namespace tarvolin::settings
