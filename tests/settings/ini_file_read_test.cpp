/*
 * Tests reading from IniFile. String lookups are checked for case, encoding, spacing, line breaks
 * and duplicates, and integer and boolean parsing for their fallbacks. Missing, special, oversized
 * and junk files are covered too. Each test first writes raw bytes into a TempFolder settings file
 * and then reads through an IniFile, so what is checked is how the parser treats the exact bytes
 * on disk. Results come back as UTF-32 and are compared as UTF-8 so that failures are readable.
 */
#include "settings/ini_file.hpp"
#include "temp_settings.hpp"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace tarvolin::settings {
namespace {

using namespace std::string_literals;
using test::readBytes;
using test::TempFolder;
using test::utf8;
using test::writeBytes;

struct StringRow {
    const char* name;
    std::string file;
    std::u32string section;
    std::u32string key;
    std::string expected; // UTF-8; "<default>" when the default comes back
};

class ReadString : public testing::TestWithParam<StringRow> {
  protected:
    TempFolder folder;
};

TEST_P(ReadString, FindsTheValue) {
    const auto& row = GetParam();
    writeBytes(folder.settingsPath(), row.file);
    const IniFile file(folder.settingsPath());
    // No file here contains the default text, so a returned default can't be mistaken for a found
    // value.
    EXPECT_EQ(utf8(file.readString(row.section, row.key, U"<default>")), row.expected);
}

// Lookups ignore case, accented letters in either encoding included. Only the first matching
// section is searched, so FirstOfDuplicateSectionsWins gives the default although a later OPTIONEN
// holds Text. Blanks are trimmed around names and before a value, but not after it. Values that
// are valid UTF-8 read as UTF-8, others as Windows-1252, and the undefined byte 0x81 comes back as
// U+0081. The s suffix keeps the NUL bytes inside the string.
INSTANTIATE_TEST_SUITE_P(
    Rows, ReadString,
    testing::Values(
        StringRow{"SectionInLowerCase", "[optionen]\r\nText=a\r\n", U"Optionen", U"Text", "a"},
        StringRow{"KeyInUpperCase", "[Optionen]\r\nTEXT=a\r\n", U"Optionen", U"Text", "a"},
        StringRow{"AccentedCaseWindows1252", "[FARBEN]\r\nL.J\xC4GER=#1\r\n", U"Farben", U"L.Jäger",
                  "#1"},
        StringRow{"AccentedCaseUtf8", "[Farben]\r\nL.J\xC3\x84GER=#1\r\n", U"Farben", U"L.Jäger",
                  "#1"},
        StringRow{"SharpSInKeyName", "[Farben]\r\nGau\xDF=#A2C100\r\n", U"Farben", U"Gauß",
                  "#A2C100"},
        StringRow{"BlanksAroundNamesIgnoredTrailingBlanksOfValueKept",
                  "  [ Optionen ] \r\n\t Text \t=  \tKab  \r\n", U"Optionen", U"Text", "Kab  "},
        StringRow{"PresentButEmpty", "[Optionen]\r\nText=\r\n", U"Optionen", U"Text", ""},
        StringRow{"MissingKey", "[Optionen]\r\nTechs=1\r\n", U"Optionen", U"Text", "<default>"},
        StringRow{"MissingSection", "[Smilie]\r\nText=a\r\n", U"Optionen", U"Text", "<default>"},
        StringRow{"KeyOfAnotherSection", "[Smilie]\r\nText=a\r\n[Optionen]\r\nTechs=1\r\n",
                  U"Optionen", U"Text", "<default>"},
        StringRow{"FirstOfDuplicateKeysWins", "[Optionen]\r\nText=a\r\ntext=b\r\n", U"Optionen",
                  U"Text", "a"},
        StringRow{"FirstOfDuplicateSectionsWins",
                  "[Optionen]\r\nTechs=1\r\n[Smilie]\r\n[OPTIONEN]\r\nText=b\r\n", U"Optionen",
                  U"Text", "<default>"},
        StringRow{"EqualsSignInValue", "[Optionen]\r\nText=a=b\r\n", U"Optionen", U"Text", "a=b"},
        StringRow{"ParenthesesInKey", "[Optionen]\r\nKoords()=1\r\n", U"Optionen", U"Koords()",
                  "1"},
        StringRow{"LineFeedsOnly", "[Optionen]\nTechs=1\nText=a\n", U"Optionen", U"Text", "a"},
        StringRow{"CarriageReturnsOnly", "[Optionen]\rTechs=1\rText=a\r", U"Optionen", U"Text",
                  "a"},
        StringRow{"NoFinalLineBreak", "[Optionen]\r\nText=a", U"Optionen", U"Text", "a"},
        StringRow{"ByteOrderMark", "\xEF\xBB\xBF[Optionen]\r\nText=a\r\n", U"Optionen", U"Text",
                  "a"},
        StringRow{"LinesWithoutEqualsIgnored", "[Optionen]\r\nText\r\n; note\r\nText=a\r\n",
                  U"Optionen", U"Text", "a"},
        StringRow{"HeaderWithoutBracketIsNoSection", "[Optionen]\r\n[Smilie\r\nText=a\r\n",
                  U"Optionen", U"Text", "a"},
        StringRow{"NulBytesInOtherLines", "[Optionen]\r\nX=\0\0\r\nText=a\r\n"s, U"Optionen",
                  U"Text", "a"},
        StringRow{"Windows1252Value", "[Optionen]\r\nText=Gau\xDF \x80\r\n", U"Optionen", U"Text",
                  "Gau\xC3\x9F \xE2\x82\xAC"},
        StringRow{"Utf8Value", "[Optionen]\r\nText=\xC5\x81\xC3\xB3\x64\xC5\xBA \xE2\x9C\x93\r\n",
                  U"Optionen", U"Text", "\xC5\x81\xC3\xB3\x64\xC5\xBA \xE2\x9C\x93"},
        StringRow{"UndefinedWindows1252Byte", "[Optionen]\r\nText=\x81\r\n", U"Optionen", U"Text",
                  "\xC2\x81"}),
    [](const auto& info) { return info.param.name; });

struct IntegerRow {
    const char* name;
    const char* value; // nullptr: key missing
    int expected;      // the default is 42
};

class ReadInteger : public testing::TestWithParam<IntegerRow> {
  protected:
    TempFolder folder;
};

TEST_P(ReadInteger, ParsesOrFallsBack) {
    const auto& row = GetParam();
    // The key is written only when the row has a value, so Missing tests an absent key and Empty a
    // key that is present but empty.
    std::string content = "[Smilie]\r\n";
    if (row.value != nullptr) {
        content += std::string("Angreifer=") + row.value + "\r\n";
    }
    writeBytes(folder.settingsPath(), content);
    EXPECT_EQ(IniFile(folder.settingsPath()).readInteger(U"Smilie", U"Angreifer", 42),
              row.expected);
}

// Values must fit a signed 32-bit int, so 2147483648 and anything longer fall back to 42. Hex
// takes 0x or 0X and at most eight digits, read as a bit pattern, so 0xFFFFFFFF gives -1. A sign
// before hex, trailing characters and a lone sign fall back, but leading blanks do not. The
// smallest value is written as -2147483647 - 1 because 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Rows, ReadInteger,
    testing::Values(IntegerRow{"Missing", nullptr, 42}, IntegerRow{"Empty", "", 42},
                    IntegerRow{"Decimal", "7", 7}, IntegerRow{"LeadingZeros", "007", 7},
                    IntegerRow{"Negative", "-15", -15}, IntegerRow{"PlusSign", "+3", 3},
                    IntegerRow{"Largest", "2147483647", 2147483647},
                    IntegerRow{"Smallest", "-2147483648", -2147483647 - 1},
                    IntegerRow{"TooLarge", "2147483648", 42},
                    IntegerRow{"ManyDigits", "99999999999999999999", 42},
                    IntegerRow{"Hexadecimal", "0x1F", 31}, IntegerRow{"HexUpperX", "0XfF", 255},
                    IntegerRow{"HexAllOnesIsMinusOne", "0xFFFFFFFF", -1},
                    IntegerRow{"HexNineDigits", "0x100000000", 42},
                    IntegerRow{"OnlyZeroX", "0x", 42}, IntegerRow{"HexBadDigit", "0x1G", 42},
                    IntegerRow{"SignBeforeHex", "-0x1", 42}, IntegerRow{"Word", "yes", 42},
                    IntegerRow{"TrailingBlank", "7 ", 42}, IntegerRow{"TrailingLetter", "7a", 42},
                    IntegerRow{"LoneSign", "-", 42}, IntegerRow{"LeadingBlanksSkipped", "  7", 7}),
    [](const auto& info) { return info.param.name; });

struct BoolRow {
    const char* name;
    const char* value;
    bool defaultValue;
    bool expected;
};

class ReadBool : public testing::TestWithParam<BoolRow> {
  protected:
    TempFolder folder;
};

TEST_P(ReadBool, NonZeroIsChecked) {
    const auto& row = GetParam();
    writeBytes(folder.settingsPath(), std::string("[Optionen]\r\nTechs=") + row.value + "\r\n");
    // Any value that parses as a nonzero integer is true, hex included. Text that does not parse
    // gives the default, whichever that is.
    EXPECT_EQ(IniFile(folder.settingsPath()).readBool(U"Optionen", U"Techs", row.defaultValue),
              row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, ReadBool,
                         testing::Values(BoolRow{"One", "1", false, true},
                                         BoolRow{"Zero", "0", true, false},
                                         BoolRow{"Two", "2", false, true},
                                         BoolRow{"HexOne", "0x1", false, true},
                                         BoolRow{"YesGivesDefaultUnchecked", "yes", false, false},
                                         BoolRow{"YesGivesDefaultChecked", "yes", true, true},
                                         BoolRow{"EmptyGivesDefault", "", true, true}),
                         [](const auto& info) { return info.param.name; });

class IniFileRead : public testing::Test {
  protected:
    TempFolder folder;
};

TEST_F(IniFileRead, MissingFileOrAFolderInItsPlaceGivesDefaults) {
    EXPECT_EQ(IniFile(folder.settingsPath()).readString(U"Optionen", U"Text", U"Kabooom"),
              U"Kabooom");
    // A folder in place of the file reads like a missing file, and neither read leaves a file
    // behind.
    EXPECT_EQ(IniFile(folder.path()).readInteger(U"Optionen", U"Techs", 5), 5);
    EXPECT_FALSE(std::filesystem::exists(folder.settingsPath())) << "reading creates nothing";
}

TEST_F(IniFileRead, SpecialFilesGiveDefaultsWithoutHanging) {
#ifdef _WIN32
    GTEST_SKIP() << "POSIX only: named pipes (mkfifo) and /dev/zero";
#else
    const auto pipe = folder.path() / "pipe.ini";
    // Opening a named pipe for reading blocks until a writer appears, and /dev/zero never ends, so
    // these reads must return the default without waiting.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::filesystem::path& path :
         {pipe, std::filesystem::path("/dev/zero"), std::filesystem::path("/dev/null")}) {
        EXPECT_EQ(IniFile(path).readInteger(U"Optionen", U"Techs", 5), 5) << path;
    }
    // Writing to the pipe path must throw WriteError.
    EXPECT_THROW(IniFile(pipe).writeBool(U"Optionen", U"Techs", true), WriteError);
#endif
}

TEST_F(IniFileRead, LongValueIsCutTo2047Characters) {
    // The value is 2046 ASCII letters, then two E4 bytes that are not valid UTF-8, then 1000 more
    // letters. The cut keeps 2047 characters: the 2046 letters plus the first accented one.
    const std::string value = std::string(2046, 'a') + "\xE4\xE4" + std::string(1000, 'b');
    writeBytes(folder.settingsPath(), "[Optionen]\r\nText=" + value + "\r\n");
    EXPECT_EQ(IniFile(folder.settingsPath()).readString(U"Optionen", U"Text", U""),
              std::u32string(2046, U'a') + U"ä");
}

TEST_F(IniFileRead, EachReadSeesTheFileAsItIsNow) {
    // The IniFile is made before the file exists and both reads go through it, so a value kept
    // from construction or from the first read would fail the second check.
    const IniFile file(folder.settingsPath());
    writeBytes(folder.settingsPath(), "[Farben]\r\nMond=#FF0000\r\n");
    EXPECT_EQ(file.readString(U"Farben", U"Mond", U""), U"#FF0000");
    writeBytes(folder.settingsPath(), "[Farben]\r\nMond=#00FF00\r\n");
    EXPECT_EQ(file.readString(U"Farben", U"Mond", U""), U"#00FF00");
}

// Junk of several kinds reads as defaults, and a later write keeps every junk byte.
TEST_F(IniFileRead, JunkReadsAsDefaultsAndSurvivesAWrite) {
    std::string random(200000, '\0');
    // A fixed seed makes the same 200000 bytes on every run. The unsigned arithmetic wraps modulo
    // 2^32, and the shift by 16 takes the upper bits of the state.
    unsigned state = 12345;
    for (char& c : random) {
        state = state * 1103515245 + 12345;
        c = static_cast<char>(state >> 16);
    }
    // 3 << 20 gives one 3 MiB line. Each 1 MiB block of a single character strains one of section,
    // key or line splitting.
    const std::vector<std::pair<const char*, std::string>> junk = {
        {"random bytes", random},
        {"megabyte line", std::string(3 << 20, 'x')},
        {"megabyte of open brackets", std::string(1 << 20, '[')},
        {"megabyte of equals signs", std::string(1 << 20, '=')},
        {"megabyte of line breaks", std::string(1 << 20, '\n')},
        {"only a byte-order mark", "\xEF\xBB\xBF"},
        {"empty", ""},
    };
    const IniFile file(folder.settingsPath());
    for (const auto& [name, bytes] : junk) {
        writeBytes(folder.settingsPath(), bytes);
        // None of the junk holds an Optionen Text key, so before the write the default comes back.
        EXPECT_EQ(file.readString(U"Optionen", U"Text", U"d"), U"d") << name;
        file.writeString(U"Optionen", U"Text", U"neu");
        // The write may only add: the file must still begin with every junk byte unchanged, so the
        // new key goes after the old content.
        EXPECT_EQ(readBytes(folder.settingsPath()).substr(0, bytes.size()), bytes) << name;
        // The value just written must be found despite the junk before it.
        EXPECT_EQ(file.readString(U"Optionen", U"Text", U"d"), U"neu") << name;
    }
}

} // namespace
} // namespace tarvolin::settings
