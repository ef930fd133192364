/*
 * Checks the colour and format helpers of the settings: colourTextToStore prepares an edited
 * colour for storing, saveFormatChoice writes the format keys into the settings file, and
 * factoryTableFor picks the factory colour table for each format. Settings files live in a
 * TempFolder and are written and read back as raw bytes, so the exact key order and CRLF line ends
 * are checked.
 */
#include "settings/colour_editing.hpp"
#include "temp_settings.hpp"

#include <gtest/gtest.h>

namespace tarvolin::settings {
namespace {

using convert::MarkupFormat;
using test::readBytes;
using test::TempFolder;
using test::utf8;
using test::writeBytes;

struct StoreRow {
    const char* name;
    MarkupFormat format;
    std::u32string edited;
    std::u32string stored;
};

class ColourTextToStore : public testing::TestWithParam<StoreRow> {};

// Bbcode and Discord get "#" in front only when the text holds none anywhere and is not empty;
// Rapitforum and Messenger keep the text as typed.
TEST_P(ColourTextToStore, AddsTheHashOnlyForBbcode) {
    EXPECT_EQ(utf8(colourTextToStore(GetParam().edited, GetParam().format)),
              utf8(GetParam().stored));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ColourTextToStore,
    testing::Values(
        StoreRow{"BbcodeWithoutHash", MarkupFormat::Bbcode, U"00FF00", U"#00FF00"},
        StoreRow{"BbcodeHashAnywhereKeepsText", MarkupFormat::Bbcode, U"00#FF00", U"00#FF00"},
        StoreRow{"BbcodeEmptyStaysEmpty", MarkupFormat::Bbcode, U"", U""},
        StoreRow{"RapitforumNameAsTyped", MarkupFormat::Rapitforum, U"orange", U"orange"},
        StoreRow{"MessengerAsTyped", MarkupFormat::Messenger, U"123456", U"123456"},
        StoreRow{"DiscordLikeBbcode", MarkupFormat::Discord, U"00FF00", U"#00FF00"}),
    [](const auto& info) { return info.param.name; });

struct FormatRow {
    const char* name;
    MarkupFormat format;
    const char* keys;
};

class SaveFormatChoice : public testing::TestWithParam<FormatRow> {};

// An earlier save left "Messenger=1"; the choice must overwrite it, or the next start would
// restore a format the player did not select.
TEST_P(SaveFormatChoice, WritesBbcodeThenMessenger) {
    // The file starts with only "Messenger=1"; the expected bytes show the existing key rewritten
    // in place and the new keys appended after it, with "Discord=1" added only when Discord is
    // chosen.
    TempFolder folder;
    writeBytes(folder.settingsPath(), "[Optionen]\r\nMessenger=1\r\n");
    saveFormatChoice(IniFile(folder.settingsPath()), GetParam().format);
    EXPECT_EQ(readBytes(folder.settingsPath()), GetParam().keys);
}

INSTANTIATE_TEST_SUITE_P(Rows, SaveFormatChoice,
                         testing::Values(FormatRow{"Bbcode", MarkupFormat::Bbcode,
                                                   "[Optionen]\r\nMessenger=0\r\nbbcode=1\r\n"},
                                         FormatRow{"Rapitforum", MarkupFormat::Rapitforum,
                                                   "[Optionen]\r\nMessenger=0\r\nbbcode=0\r\n"},
                                         FormatRow{"Messenger", MarkupFormat::Messenger,
                                                   "[Optionen]\r\nMessenger=1\r\nbbcode=0\r\n"},
                                         FormatRow{"Discord", MarkupFormat::Discord,
                                                   "[Optionen]\r\nMessenger=0\r\nbbcode=0\r\n"
                                                   "Discord=1\r\n"}),
                         [](const auto& info) { return info.param.name; });

// A file that chose Discord before must not keep choosing it.
TEST(SaveFormatChoice, TurnsAnEarlierDiscordChoiceOff) {
    // The existing keys are rewritten where they stand, and the missing "Messenger=0" is appended
    // at the end.
    TempFolder folder;
    writeBytes(folder.settingsPath(), "[Optionen]\r\nbbcode=0\r\nDiscord=1\r\n");
    saveFormatChoice(IniFile(folder.settingsPath()), MarkupFormat::Bbcode);
    EXPECT_EQ(readBytes(folder.settingsPath()),
              "[Optionen]\r\nbbcode=1\r\nDiscord=0\r\nMessenger=0\r\n");
}

TEST(FactoryTableFor, MessengerHasNone) {
    // Discord shares the bbcode factory table, and Messenger gets none, shown as std::nullopt.
    EXPECT_EQ(factoryTableFor(MarkupFormat::Bbcode), FactoryColours::Bbcode);
    EXPECT_EQ(factoryTableFor(MarkupFormat::Discord), FactoryColours::Bbcode);
    EXPECT_EQ(factoryTableFor(MarkupFormat::Rapitforum), FactoryColours::Rapitforum);
    EXPECT_EQ(factoryTableFor(MarkupFormat::Messenger), std::nullopt);
}

} // namespace
} // namespace tarvolin::settings
