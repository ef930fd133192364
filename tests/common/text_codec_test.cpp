/*
 * Unit tests of the text codec. A table of rows checks decodeUtf8OrWindows1252; further tests
 * cover decodeInputText removing a leading byte-order mark, the Windows-1252 round trip of every
 * byte, characters with no Windows-1252 byte, and UTF-8 encoding and validity. The rows show the
 * rule the decoder keeps: it takes each line on its own as UTF-8 only when the whole line is valid
 * UTF-8, and otherwise as Windows-1252. Line ends, byte-order marks and NUL bytes pass through as
 * characters.
 */
#include "common/text_codec.hpp"

#include <gtest/gtest.h>

namespace tarvolin::codec {
namespace {

// The lambda at the end of the instantiation uses name as the test's name, so each row needs a
// unique name made of identifier characters.
struct DecodeRow {
    const char* name;
    std::string bytes;
    std::u32string expected;
};

class DecodeUtf8OrWindows1252 : public testing::TestWithParam<DecodeRow> {};

TEST_P(DecodeUtf8OrWindows1252, DecodesEveryByteInTheEncodingOfItsLine) {
    EXPECT_EQ(decodeUtf8OrWindows1252(GetParam().bytes), GetParam().expected);
}

// A line with any byte that is not valid UTF-8 decodes entirely as Windows-1252, so a valid UTF-8
// pair on that line becomes two characters, as in "JÃ¤ger". Bytes with no Windows-1252 character
// become code points of the same value. Surrogates and overlong forms count as invalid UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Rows, DecodeUtf8OrWindows1252,
    testing::Values(
        DecodeRow{"PlainAscii", "Kabooom", U"Kabooom"},
        DecodeRow{"Utf8Umlauts", "J\xC3\xA4ger Gau\xC3\x9F", U"Jäger Gauß"},
        DecodeRow{"Utf8FourByteCharacter", "\xF0\x9F\x98\x80!", U"\U0001F600!"},
        DecodeRow{"Windows1252Umlauts", "J\xE4ger Gau\xDF", U"Jäger Gauß"},
        DecodeRow{"Windows1252EuroAndQuotes", "\x80 \x84x\x93", U"€ „x“"},
        DecodeRow{"UndefinedWindows1252Bytes", "\x81\x8D\x8F\x90\x9D",
                  U"\u0081\u008D\u008F\u0090\u009D"},
        DecodeRow{"LineThatIsNotAllUtf8IsWindows1252", "J\xC3\xA4ger und J\xE4ger",
                  U"JÃ¤ger und Jäger"},
        DecodeRow{"Windows1252LineInAUtf8File",
                  "J\xC3\xA4ger\r\nGau\xDF Plasma\r\nSch\xC3\xBCtze\n",
                  U"Jäger\r\nGauß Plasma\r\nSchütze\n"},
        // ß before a no-break space, an ellipsis or a quotation mark forms a valid UTF-8
        // pair: only the rest of its line can tell the encoding.
        DecodeRow{"SharpSBeforeNoBreakSpace", "Typ\tL.J\xE4ger\tGau\xDF\xA0Plasma",
                  U"Typ\tL.Jäger\tGauß\u00A0Plasma"},
        DecodeRow{"LineOfValidUtf8IsUtf8", "Gau\xDF\xA0Plasma", U"Gau\u07E0Plasma"},
        DecodeRow{"SharpSBeforeEllipsisAndQuote", "Gau\xDF\x85 \x84Gau\xDF\x93", U"Gauß… „Gauß“"},
        DecodeRow{"LoneCarriageReturnEndsALine", "J\xE4ger\rGau\xC3\x9F\r", U"Jäger\rGauß\r"},
        DecodeRow{"Utf8CutInTheMiddleOfACharacter", "J\xC3\xA4ger\nGau\xC3", U"Jäger\nGauÃ"},
        DecodeRow{"TruncatedSequenceAtEnd", "ab\xC3", U"abÃ"},
        DecodeRow{"OverlongSlashIsNotUtf8", "\xC0\xAF", U"À¯"},
        DecodeRow{"EncodedSurrogateIsNotUtf8", "\xED\xA0\x80", U"í\u00A0€"},
        DecodeRow{"ByteOrderMarkKept", "\xEF\xBB\xBFx", U"\uFEFFx"},
        DecodeRow{"NulBytesKept", std::string("a\0b", 3), std::u32string(U"a\0b", 3)}),
    [](const auto& info) { return info.param.name; });

// Only a mark at the very start is dropped; one after a line feed stays as U+FEFF. A first line in
// Windows-1252 still decodes after the mark is dropped.
TEST(DecodeInputText, DropsOnlyALeadingByteOrderMark) {
    EXPECT_EQ(decodeInputText("\xEF\xBB\xBFJ\xC3\xA4ger"), U"Jäger");
    EXPECT_EQ(decodeInputText("\xEF\xBB\xBFJ\xE4ger\nGau\xC3\x9F"), U"Jäger\nGauß");
    EXPECT_EQ(decodeInputText("a\n\xEF\xBB\xBF"), U"a\n\uFEFF");
}

// Each of the 256 bytes decodes to exactly one character and encodes back to itself, so the
// mapping is one-to-one over all bytes.
TEST(Windows1252, EveryByteDecodesAndEncodesBack) {
    for (int value = 0; value < 256; ++value) {
        const std::string byte(1, static_cast<char>(value));
        const std::u32string text = decodeWindows1252(byte);
        ASSERT_EQ(text.size(), 1u) << value;
        EXPECT_EQ(encodeWindows1252(text), byte) << value;
    }
}

// Encoding fails as a whole with nullopt when any character has no byte.
TEST(Windows1252, CharactersWithoutAByteAreReported) {
    EXPECT_EQ(encodeWindows1252(U"Gauß € Œ"), std::string("Gau\xDF \x80 \x8C"));
    EXPECT_EQ(encodeWindows1252(U"Łódź"), std::nullopt);
    EXPECT_EQ(encodeWindows1252(U"✓"), std::nullopt);
    EXPECT_EQ(encodeWindows1252(U"\u0080"), std::nullopt) << "0x80 is the euro sign";
}

TEST(Utf8, EncodesAndReportsValidity) {
    EXPECT_EQ(encodeUtf8(U"Łódź ✓ \U0001F600"),
              "\xC5\x81\xC3\xB3\x64\xC5\xBA \xE2\x9C\x93 \xF0\x9F\x98\x80");
    // A surrogate and a value above 0x10FFFF both encode to the same three bytes, so invalid code
    // points still give valid UTF-8.
    EXPECT_EQ(encodeUtf8(std::u32string(1, char32_t{0xD800})), "\xEF\xBF\xBD");
    EXPECT_EQ(encodeUtf8(std::u32string(1, char32_t{0x110000})), "\xEF\xBF\xBD");
    EXPECT_TRUE(isValidUtf8("J\xC3\xA4ger"));
    EXPECT_FALSE(isValidUtf8("J\xE4ger"));
    EXPECT_TRUE(hasNonAscii("\x80"));
    EXPECT_FALSE(hasNonAscii("plain"));
}

// Because the encoded text is valid UTF-8 throughout, the decoder reads it back unchanged,
// including U+0081 and a four-byte character.
TEST(Utf8, DecodingReversesEncoding) {
    const std::u32string text = U"Łódź ✓ Jäger \u0081 \U0001F600";
    EXPECT_EQ(decodeUtf8OrWindows1252(encodeUtf8(text)), text);
}

} // namespace
} // namespace tarvolin::codec
