// What the window and the page say while they hand a post out piece by piece.

#include "convert/hand_out.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

namespace tarvolin::convert {
namespace {

using test::utf8;

// One table row: the format, the 1-based number of the piece just handed out, the total piece
// count, and the captions expected for them.
struct HandOutCase {
    const char* name;
    MarkupFormat format;
    std::size_t handedOut;
    std::size_t count;
    const char* onClipboard;
    const char* nextButton;
    // True while pieces remain: 1 of 3 gives true, 3 of 3 gives false.
    bool nextLeft;
};

class HandOut : public testing::TestWithParam<HandOutCase> {};

// Checks both captions and the flag that handOutCaptions derives from the same three inputs.
TEST_P(HandOut, NamesThePieceOnTheClipboardAndTheNextOne) {
    const HandOutCase& row = GetParam();
    const HandOutCaptions captions = handOutCaptions(row.format, row.handedOut, row.count);
    EXPECT_EQ(utf8(captions.onClipboard), row.onClipboard);
    EXPECT_EQ(utf8(captions.nextButton), row.nextButton);
    EXPECT_EQ(captions.nextLeft, row.nextLeft);
}

// Discord pieces are called "Nachricht", while Bbcode and Rapitforum pieces are called "Teil". On
// the last piece the button reports it as copied instead of naming a next one, and 9 of 12 shows
// numbers wider than one digit work.
INSTANTIATE_TEST_SUITE_P(
    Captions, HandOut,
    testing::Values(HandOutCase{"DiscordFirst", MarkupFormat::Discord, 1, 3,
                                "Nachricht 1/3 in der Zwischenablage", "Nächste Nachricht (2/3)",
                                true},
                    HandOutCase{"DiscordLast", MarkupFormat::Discord, 3, 3,
                                "Nachricht 3/3 in der Zwischenablage", "Nachricht 3/3 kopiert",
                                false},
                    HandOutCase{"ForumTwoDigits", MarkupFormat::Bbcode, 9, 12,
                                "Teil 9/12 in der Zwischenablage", "Nächster Teil (10/12)", true},
                    HandOutCase{"ForumLast", MarkupFormat::Rapitforum, 2, 2,
                                "Teil 2/2 in der Zwischenablage", "Teil 2/2 kopiert", false}),
    [](const testing::TestParamInfo<HandOutCase>& info) { return info.param.name; });

} // namespace
} // namespace tarvolin::convert
