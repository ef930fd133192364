#pragma once

// Discord's Markdown, as the Discord row of the markup table writes it: ANSI colours in an
// "ansi" code block, emoji for the smiley markers, subtext, block quotes, links without
// embeds, and the escaping that keeps a report's text from turning into markup or a ping.

#include "markup.hpp"
#include "text.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tarvolin::convert::discord {

// The longest message, in UTF-16 code units as Discord's client counts them.
inline constexpr std::size_t messageLimit = 2000;

// The eight text colours of Discord's ANSI code blocks, SGR codes 30 to 37, as Discord's
// dark theme shows them.
struct AnsiColour {
    int code;
    TextView name;
    std::uint32_t rgb; // 0xRRGGBB
};
inline constexpr std::array<AnsiColour, 8> ansiColours{{{30, U"gray", 0x4F545C},
                                                        {31, U"red", 0xDC322F},
                                                        {32, U"green", 0x859900},
                                                        {33, U"yellow", 0xB58900},
                                                        {34, U"blue", 0x268BD2},
                                                        {35, U"pink", 0xD33682},
                                                        {36, U"cyan", 0x2AA198},
                                                        {37, U"white", 0xFFFFFF}}};

inline constexpr char32_t escapeCharacter = U'\x1b';
inline constexpr TextView ansiReset = U"\x1b[0m";
inline constexpr TextView zeroWidthSpace = U"\u200B";
inline constexpr TextView quotePrefix = U"> ";
inline constexpr TextView blockOpening = U"```ansi";
inline constexpr TextView blockClosing = U"```";
inline constexpr TextView subtextPrefix = U"-# ";

// The ANSI colour of a colour slot's value: "#RRGGBB" (or "#RGB") the nearest of the eight
// by RGB distance, a colour name by that name; none for an empty value or an unknown name.
std::optional<AnsiColour> ansiColourOf(TextView value);

TagPair colour(TextView value);
TagPair boldColour(TextView value);
TagPair sameColourAs(TextView coloured);

// The emoji that looks like smiley number N (1 to 15); empty for any other number.
Text smileyEmoji(int number, TextView baseAddress);
TextView emojiOfSmiley(int number);

Text link(TextView address);
Text subtext(TextView text);
Text blockQuote(TextView post);
Text ansiBlock(TextView body);

// The report as it enters the stages: control characters that would start an ANSI sequence
// go, and outside a code block every Markdown character it brings along is escaped.
Text safeReport(TextView report, bool coloured);

// The joined report after the stages: no "@" can ping, no line starts a quote, heading or
// list outside a code block, no "```" ends the code block inside one.
Text safeBody(TextView body, bool coloured);

// The post as Discord messages: itself when it fits one, otherwise parts headed "(1/3)" ...,
// cut at line breaks, preferably in front of a fleet or a round, each valid on its own.
std::vector<Text> messages(TextView post);

std::size_t utf16Length(TextView text);

} // namespace tarvolin::convert::discord
