/*
 * Checks the colour conversions and the colour slot table of the settings layer. A PlatformColour
 * holds red in its lowest byte and converts to and from "#RRGGBB" text. Factory colours are
 * written into the [Farben] section of an IniFile, and IniColourSource reads slot colours back
 * from it. Each file test writes or seeds a file in a TempFolder and then compares the raw bytes,
 * so line order, CRLF breaks and Windows-1252 key bytes all count.
 */
#include "convert/colouring.hpp"
#include "settings/colour_table.hpp"
#include "settings/ini_colour_source.hpp"
#include "temp_settings.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace tarvolin::settings {
namespace {

using test::readBytes;
using test::TempFolder;
using test::utf8;
using test::writeBytes;

// One conversion case: colour is the platform value with red in the lowest byte and html is its
// text form. name becomes the gtest suffix, so it must be a valid identifier.
struct EncodingRow {
    const char* name;
    PlatformColour colour;
    const char* html;
};

class ToHtmlColourCodeRows : public testing::TestWithParam<EncodingRow> {};

TEST_P(ToHtmlColourCodeRows, SwapsToRrggbb) {
    // The three bytes are printed in reverse order: 0x0000FF has FF in the lowest byte and prints
    // as #FF0000. 0xABCDEF prints as #EFCDAB, which shows the digits come out in upper case.
    EXPECT_EQ(utf8(toHtmlColourCode(GetParam().colour)), GetParam().html);
}

INSTANTIATE_TEST_SUITE_P(Rows, ToHtmlColourCodeRows,
                         testing::Values(EncodingRow{"PureRed", 0x0000FF, "#FF0000"},
                                         EncodingRow{"PureBlue", 0xFF0000, "#0000FF"},
                                         EncodingRow{"OrangeYellow", 0x00BFFF, "#FFBF00"},
                                         EncodingRow{"Black", 0x000000, "#000000"},
                                         EncodingRow{"UpperCaseDigits", 0xABCDEF, "#EFCDAB"}),
                         [](const auto& info) { return info.param.name; });

class FromHtmlColourCodeRows : public testing::TestWithParam<EncodingRow> {};

TEST_P(FromHtmlColourCodeRows, SwapsToBbggrr) {
    // The html text goes through the same decoder the settings file uses, so the row is parsed as
    // the program would see it after reading.
    const auto text = codec::decodeUtf8OrWindows1252(GetParam().html);
    // As the rows show, the first character is dropped whatever it is and only the next six count.
    // These are split into pairs RR GG BB and reversed, and short text leaves the missing pairs
    // empty: ABC splits into AB and C, reverses to C then AB, and reads as 0xCAB.
    EXPECT_EQ(fromHtmlColourCode(text), GetParam().colour);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FromHtmlColourCodeRows,
    testing::Values(EncodingRow{"OrangeYellow", 0x00BFFF, "#FFBF00"},
                    EncodingRow{"AnyFirstCharacterIsDropped", 0x0000FF, "xFF0000"},
                    EncodingRow{"PureRed", 0x0000FF, "#FF0000"},
                    EncodingRow{"CharactersAfterTheSixthIgnored", 0x00BFFF, "#FFBF00AA"},
                    EncodingRow{"ShortTextGivesShortPairs", 0x000CAB, "#ABC"},
                    EncodingRow{"LowerCaseDigits", 0xEFCDAB, "#abcdef"},
                    EncodingRow{"OneDigit", 0x00000A, "#A"}),
    [](const auto& info) { return info.param.name; });

struct ErrorRow {
    const char* name;
    const char* text;
    const char* message;
};

class FromHtmlColourCodeErrors : public testing::TestWithParam<ErrorRow> {};

// The message shows the text after the pair swap with a $ prefix. For example, orange drops its o,
// splits range into ra, ng and e, and reverses them to engra; # 12345 becomes 4523 1.
TEST_P(FromHtmlColourCodeErrors, NamesTheSwappedText) {
    try {
        fromHtmlColourCode(codec::decodeUtf8OrWindows1252(GetParam().text));
        FAIL() << "no error";
    } catch (const ColourConversionError& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FromHtmlColourCodeErrors,
    testing::Values(ErrorRow{"ColourName", "orange", "'$engra' ist kein gültiger Integerwert"},
                    ErrorRow{"CapitalName", "Sienna", "'$annie' ist kein gültiger Integerwert"},
                    ErrorRow{"Empty", "", "'$' ist kein gültiger Integerwert"},
                    ErrorRow{"OnlyTheHash", "#", "'$' ist kein gültiger Integerwert"},
                    ErrorRow{"NotHexadecimal", "#GG0000",
                             "'$0000GG' ist kein gültiger Integerwert"},
                    ErrorRow{"Blank", "# 12345", "'$4523 1' ist kein gültiger Integerwert"},
                    ErrorRow{"Umlaut", "#ÄÖÜ", "'$ÜÄÖ' ist kein gültiger Integerwert"}),
    [](const auto& info) { return info.param.name; });

TEST(ColourEncodings, HtmlColourReadsBackToTheSameColour) {
    for (PlatformColour colour : {0x000000u, 0x123456u, 0xFFFFFFu, 0x00BFFFu, 0x0A0B0Cu}) {
        // Converting to text and back must give the same value for each colour tried, all zeros
        // and all ones included, so the two byte swaps undo each other.
        EXPECT_EQ(fromHtmlColourCode(toHtmlColourCode(colour)), colour);
    }
}

// The bbcode table as the first start writes it, keys in Windows-1252.
const std::string bbcodeFactoryFile = "[Farben]\r\n"
                                      "Gr.Trans=#FFBF00\r\n"
                                      "L.J\xE4ger=#D50071\r\n"
                                      "S.J\xE4ger=#CF74A7\r\n"
                                      "Kreuzer=#17BF8C\r\n"
                                      "Schlachts.=#9766FF\r\n"
                                      "Zerst.=#BBBBBB\r\n"
                                      "Kol.Schiff.=#FF4200\r\n"
                                      "Recy.=#FFA200\r\n"
                                      "Spio.Sonde=#25FF00\r\n"
                                      "Bomber=#00A4FF\r\n"
                                      "Sol.Sat=#D2BFFF\r\n"
                                      "Rip=#ACBF5F\r\n"
                                      "Schlachtkr.=#1B6F3E\r\n"
                                      "Rak.=#999999\r\n"
                                      "L.Laser=#0040FF\r\n"
                                      "Gau\xDF=#A2C100\r\n"
                                      "Ion.W=#DF920D\r\n"
                                      "Plasma=#AF0007\r\n"
                                      "Mond=#FF0000\r\n"
                                      "Vernichtet=#FF0000\r\n"
                                      "Units Verlust=#00FF40\r\n"
                                      "TF Metall=#3EBDFF\r\n"
                                      "TF Kristall=#9686FF\r\n";

// The same slots in the same order as the bbcode table, but with colour names instead of codes and
// no section header, so a test can place them inside an existing [Farben] section.
const std::string rapitforumFactoryLines = "Gr.Trans=orange\r\n"
                                           "L.J\xE4ger=skyblue\r\n"
                                           "S.J\xE4ger=purple\r\n"
                                           "Kreuzer=green\r\n"
                                           "Schlachts.=red\r\n"
                                           "Zerst.=teal\r\n"
                                           "Kol.Schiff.=orangered\r\n"
                                           "Recy.=indigo\r\n"
                                           "Spio.Sonde=darkblue\r\n"
                                           "Bomber=tomato\r\n"
                                           "Sol.Sat=limegreen\r\n"
                                           "Rip=deeppink\r\n"
                                           "Schlachtkr.=Sienna\r\n"
                                           "Rak.=blue\r\n"
                                           "L.Laser=darkblue\r\n"
                                           "Gau\xDF=green\r\n"
                                           "Ion.W=purple\r\n"
                                           "Plasma=red\r\n"
                                           "Mond=darkblue\r\n"
                                           "Vernichtet=red\r\n"
                                           "Units Verlust=red\r\n"
                                           "TF Metall=green\r\n"
                                           "TF Kristall=green\r\n";

class FactoryColoursTest : public testing::Test {
  protected:
    TempFolder folder;
    IniFile file{folder.settingsPath()};
};

TEST_F(FactoryColoursTest, FirstStartWritesOnlyTheBbcodeTable) {
    // In an empty folder all 23 slots are absent, so all are written and the count is 23. The file
    // must then equal the factory table byte for byte, with nothing else added.
    EXPECT_EQ(seedAbsentColourSlots(file), 23u);
    EXPECT_EQ(readBytes(folder.settingsPath()), bbcodeFactoryFile);
}

TEST_F(FactoryColoursTest, StandardForRapitforumReplacesTheSlotsAndNothingElse) {
    writeBytes(folder.settingsPath(),
               "[Optionen]\r\nbbcode=0\r\n" + bbcodeFactoryFile + "Eigene=#123456\r\n");
    // Only the slot values change: the [Optionen] section before the slots and the Eigene key
    // after them keep their bytes and their position.
    writeFactoryColours(file, FactoryColours::Rapitforum);
    EXPECT_EQ(readBytes(folder.settingsPath()), "[Optionen]\r\nbbcode=0\r\n[Farben]\r\n" +
                                                    rapitforumFactoryLines + "Eigene=#123456\r\n");
}

// The bbcode factory lines of every slot but the given ones, in the table's order.
std::string bbcodeLinesWithout(std::initializer_list<std::string_view> keptSlots) {
    std::string lines;
    std::string_view rest =
        std::string_view(bbcodeFactoryFile).substr(std::string_view("[Farben]\r\n").size());
    while (!rest.empty()) {
        // Every line of the factory table ends in CRLF, so find succeeds and end is the line's
        // length including its break.
        const std::size_t end = rest.find("\r\n") + 2;
        const std::string_view line = rest.substr(0, end);
        // The slot name is everything before the first '='. It is compared byte for byte, so kept
        // names must be passed in Windows-1252 like the table's keys.
        const std::string_view name = line.substr(0, line.find('='));
        if (std::find(keptSlots.begin(), keptSlots.end(), name) == keptSlots.end()) {
            lines += line;
        }
        rest.remove_prefix(end);
    }
    return lines;
}

// before is written first; after is the exact bytes expected once seeding is done; written is the
// count seedAbsentColourSlots must return.
struct SeedingRow {
    const char* name;
    std::string before;
    std::string after;
    std::size_t written;
};

class Seeding : public testing::TestWithParam<SeedingRow> {
  protected:
    TempFolder folder;
};

TEST_P(Seeding, WritesOnlyAbsentSlots) {
    const auto& row = GetParam();
    writeBytes(folder.settingsPath(), row.before);
    EXPECT_EQ(seedAbsentColourSlots(IniFile(folder.settingsPath())), row.written);
    EXPECT_EQ(readBytes(folder.settingsPath()), row.after);
}

const std::string allRapitforumNames = "[Farben]\r\n" + rapitforumFactoryLines;
// A slot that is present with an empty value counts as set: seeding leaves it empty and writes
// nothing, even though it stands last in the section.
const std::string sJaegerEmptiedOnPurpose =
    "[Farben]\r\n" + bbcodeLinesWithout({"S.J\xE4ger"}) + "S.J\xE4ger=\r\n";
// Two slots are present, one of them empty, and a [Smilie] section follows. The 21 absent slots
// must go into [Farben] after the present keys and before [Smilie], in the table's order.
const std::string someSlotsAbsent = "[Optionen]\r\nbbcode=0\r\n[Farben]\r\nKreuzer=orange\r\nS."
                                    "J\xE4ger=\r\n[Smilie]\r\nText1=x\r\n";

INSTANTIATE_TEST_SUITE_P(
    Rows, Seeding,
    testing::Values(
        SeedingRow{"EmptyFileGetsAll", "", bbcodeFactoryFile, 23},
        SeedingRow{"AllPresentNothingWritten", allRapitforumNames, allRapitforumNames, 0},
        SeedingRow{"SJaegerEmptiedOnPurposeStaysEmpty", sJaegerEmptiedOnPurpose,
                   sJaegerEmptiedOnPurpose, 0},
        SeedingRow{"SomeAbsentAreAddedPresentOnesStay", someSlotsAbsent,
                   "[Optionen]\r\nbbcode=0\r\n[Farben]\r\nKreuzer=orange\r\nS.J\xE4ger=\r\n" +
                       bbcodeLinesWithout({"S.J\xE4ger", "Kreuzer"}) + "[Smilie]\r\nText1=x\r\n",
                   21}),
    [](const auto& info) { return info.param.name; });

// The engine colours ship and defence types through slots of the same names, and the other
// five slots directly: the two lists must not drift apart.
TEST(ColourSlots, AreTheColourableTypesAndTheFiveDirectSlots) {
    // Both lists are sorted before they are compared, so only membership and count matter, not
    // order, and a duplicate on either side breaks the equality.
    std::vector<std::u32string_view> expected(convert::colourableTypes.begin(),
                                              convert::colourableTypes.end());
    for (const std::u32string_view direct :
         {U"Mond", U"Vernichtet", U"Units Verlust", U"TF Metall", U"TF Kristall"}) {
        expected.push_back(direct);
    }
    std::vector<std::u32string_view> slots;
    for (const ColourSlot& slot : colourSlots) {
        slots.push_back(slot.name);
    }
    std::sort(expected.begin(), expected.end());
    std::sort(slots.begin(), slots.end());
    EXPECT_EQ(slots, expected);
}

TEST(IniColourSourceTest, ReadsTheFileAfreshForEveryLookup) {
    TempFolder folder;
    const IniFile file(folder.settingsPath());
    const IniColourSource colours(file);
    EXPECT_EQ(colours.colour(U"Kreuzer"), U"");
    file.writeString(U"Farben", U"Kreuzer", U"#00FF00");
    EXPECT_EQ(colours.colour(U"Kreuzer"), U"#00FF00");
    file.writeString(U"Farben", U"Kreuzer", U"green");
    // The lookup name differs in case from the key written and still finds it. The value also
    // changed since the last lookup, which shows the file is read again.
    EXPECT_EQ(colours.colour(U"KREUZER"), U"green");
    EXPECT_EQ(colours.colour(U"Mond"), U"");
    EXPECT_EQ(colours.failure(), std::nullopt) << "a slot without colour is no failure";
}

TEST(IniColourSourceTest, AFolderInThePlaceOfTheFileIsAFailure) {
    TempFolder folder;
    const IniColourSource missing{IniFile(folder.settingsPath())};
    EXPECT_EQ(missing.colour(U"Kreuzer"), U"");
    EXPECT_EQ(missing.failure(), std::nullopt) << "a missing file only has no colours yet";

    // A folder now stands at the settings path. A new source over that path still answers with
    // empty text, but it records a failure naming the cause and the path in UTF-8.
    std::filesystem::create_directory(folder.settingsPath());
    const IniColourSource unreadable{IniFile(folder.settingsPath())};
    EXPECT_EQ(unreadable.colour(U"Kreuzer"), U"");
    EXPECT_EQ(unreadable.failure(), "Farben nicht lesbar: Das ist ein Ordner, keine Datei. (" +
                                        codec::utf8FromPath(folder.settingsPath()) + ")");
}

} // namespace
} // namespace tarvolin::settings
