/*
 * Checks the byte edges of a session: decodeReport turns pasted report bytes into UTF-32 text with
 * CRLF line ends, and postBytes and logBytes turn post and log text into UTF-8 bytes. Each table
 * row runs under SCOPED_TRACE, so a failing comparison names its row.
 */
#include "session/post_bytes.hpp"
#include "session/report_text.hpp"

#include <gtest/gtest.h>

namespace tarvolin::session {
namespace {

struct DecodeRow {
    const char* name;
    std::string bytes;
    std::u32string report;
};

// Worked rows: one input may mix UTF-8 and Windows-1252 bytes, so "\xE4" and "\xDF" next to UTF-8
// still decode to "ä" and "ß", and "\xA0" gives a no-break space; Windows-1252 bytes with no
// character map to the code point of the same number; NUL bytes stay; only a leading byte-order
// mark is dropped.
TEST(ReportInput, DecodesAndGivesEveryLineEndAsCrLf) {
    const std::vector<DecodeRow> rows = {
        {"empty", "", U""},
        {"unix line ends", "a\nb\n", U"a\r\nb\r\n"},
        {"windows line ends stay", "a\r\nb\r\n", U"a\r\nb\r\n"},
        {"old mac line ends", "a\rb\r", U"a\r\nb\r\n"},
        {"mixed", "a\r\nb\nc\rd", U"a\r\nb\r\nc\r\nd"},
        {"empty lines of each kind", "\n\n\r\r\r\n\r\n", U"\r\n\r\n\r\n\r\n\r\n\r\n"},
        {"cr before crlf is two line ends", "a\r\r\nb", U"a\r\n\r\nb"},
        {"lf before cr is two line ends", "a\n\rb", U"a\r\n\r\nb"},
        {"UTF-8", "H\xC3\xBClle Gau\xC3\x9F", U"Hülle Gauß"},
        {"Windows-1252", "H\xFClle Gau\xDF", U"Hülle Gauß"},
        {"a Windows-1252 line in UTF-8",
         "J\xC3\xA4ger\nL.J\xE4ger Gau\xDF\xA0Plasma\r\nH\xC3\xBClle",
         U"Jäger\r\nL.Jäger Gauß\u00A0Plasma\r\nHülle"},
        {"byte-order mark dropped",
         "\xEF\xBB\xBF"
         "Angreifer\n",
         U"Angreifer\r\n"},
        {"byte-order mark before Windows-1252",
         "\xEF\xBB\xBF"
         "H\xFClle",
         U"Hülle"},
        {"only the first byte-order mark is dropped", "\xEF\xBB\xBF\xEF\xBB\xBF", U"\uFEFF"},
        {"byte-order mark inside stays", "a\xEF\xBB\xBF", U"a\uFEFF"},
        {"undefined Windows-1252 bytes", "\x81\x8D\x8F\x90\x9D", U"\u0081\u008D\u008F\u0090\u009D"},
        {"NUL bytes stay", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
    };
    for (const DecodeRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(decodeReport(row.bytes), row.report);
    }
}

struct PostRow {
    const char* name;
    std::u32string post;
    std::string unixBytes;
};

// Without keeping CRLF, each "\r\n", lone "\r" and lone "\n" becomes one "\n", so "\r\r\n" and
// "\n\r" each count as two line ends.
TEST(PostOutput, WritesUtf8WithUnixLineEndsUnlessCrLfIsKept) {
    const std::vector<PostRow> rows = {
        {"empty", U"", ""},
        {"crlf", U"a\r\nb\r\n", "a\nb\n"},
        {"lone cr", U"a\rb", "a\nb"},
        {"lone lf stays", U"a\nb", "a\nb"},
        {"cr before crlf", U"a\r\r\nb", "a\n\nb"},
        {"lf before cr", U"a\n\rb", "a\n\nb"},
        {"trailing cr", U"a\r", "a\n"},
        {"UTF-8", U"[color=#FF0000]3 L.Jäger[/color]\r\nGauß",
         "[color=#FF0000]3 L.J\xC3\xA4ger[/color]\nGau\xC3\x9F"},
    };
    for (const PostRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(postBytes(row.post, false), row.unixBytes);
    }
}

// Keeping CRLF leaves every line end as converted, mixed ones included; only the UTF-8 encoding
// changes.
TEST(PostOutput, CrLfKeepsThePostAsConverted) {
    EXPECT_EQ(postBytes(U"a\r\nb\rc\nGauß\r\n", true), "a\r\nb\rc\nGau\xC3\x9F\r\n");
}

// Each log line is followed by "\n", the last one too; an empty list gives no bytes.
TEST(PostOutput, LogLinesEndInLf) {
    EXPECT_EQ(logBytes({U"Leerzeile am Anfang... gelöscht!", U"Strukturdaten entfernt"}),
              "Leerzeile am Anfang... gel\xC3\xB6scht!\nStrukturdaten entfernt\n");
    EXPECT_EQ(logBytes({}), "");
}

} // namespace
} // namespace tarvolin::session
