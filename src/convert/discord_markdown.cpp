#include "discord_markdown.hpp"

#include "characters.hpp"

#include <algorithm>
#include <string>

namespace tarvolin::convert::discord {
namespace {

struct NamedColour {
    TextView name;
    std::uint32_t rgb;
};

// Colour names of the web that forum colour slots hold, with their RGB values. The names of
// the ANSI colours themselves are not here: they map straight to their colour.
constexpr std::array<NamedColour, 59> webColours{{
    {U"black", 0x000000},       {U"silver", 0xC0C0C0},      {U"maroon", 0x800000},
    {U"purple", 0x800080},      {U"fuchsia", 0xFF00FF},     {U"lime", 0x00FF00},
    {U"olive", 0x808000},       {U"navy", 0x000080},        {U"teal", 0x008080},
    {U"aqua", 0x00FFFF},        {U"orange", 0xFFA500},      {U"skyblue", 0x87CEEB},
    {U"orangered", 0xFF4500},   {U"indigo", 0x4B0082},      {U"darkblue", 0x00008B},
    {U"tomato", 0xFF6347},      {U"limegreen", 0x32CD32},   {U"deeppink", 0xFF1493},
    {U"sienna", 0xA0522D},      {U"gold", 0xFFD700},        {U"brown", 0xA52A2A},
    {U"violet", 0xEE82EE},      {U"darkred", 0x8B0000},     {U"darkgreen", 0x006400},
    {U"lightblue", 0xADD8E6},   {U"darkorange", 0xFF8C00},  {U"crimson", 0xDC143C},
    {U"turquoise", 0x40E0D0},   {U"royalblue", 0x4169E1},   {U"steelblue", 0x4682B4},
    {U"lightgreen", 0x90EE90},  {U"orchid", 0xDA70D6},      {U"salmon", 0xFA8072},
    {U"khaki", 0xF0E68C},       {U"beige", 0xF5F5DC},       {U"chocolate", 0xD2691E},
    {U"coral", 0xFF7F50},       {U"darkviolet", 0x9400D3},  {U"firebrick", 0xB22222},
    {U"forestgreen", 0x228B22}, {U"goldenrod", 0xDAA520},   {U"hotpink", 0xFF69B4},
    {U"lavender", 0xE6E6FA},    {U"seagreen", 0x2E8B57},    {U"slateblue", 0x6A5ACD},
    {U"springgreen", 0x00FF7F}, {U"yellowgreen", 0x9ACD32}, {U"darkgray", 0xA9A9A9},
    {U"darkgrey", 0xA9A9A9},    {U"lightgray", 0xD3D3D3},   {U"lightgrey", 0xD3D3D3},
    {U"dodgerblue", 0x1E90FF},  {U"deepskyblue", 0x00BFFF}, {U"midnightblue", 0x191970},
    {U"olivedrab", 0x6B8E23},   {U"peru", 0xCD853F},        {U"plum", 0xDDA0DD},
    {U"tan", 0xD2B48C},         {U"wheat", 0xF5DEB3},
}};

struct AnsiAlias {
    TextView name;
    std::size_t colour; // index into ansiColours
};

// Other spellings of the ANSI colours' names.
constexpr std::array<AnsiAlias, 2> ansiAliases{{{U"grey", 0}, {U"magenta", 5}}};

// Smiley number N is entry N - 1: the emoji that looks most like its bitmap.
constexpr std::array<TextView, 15> smileyEmojis{
    U"\U0001F642", // yellow, smiling
    U"\U0001F603", // orange, laughing with open mouth
    U"\U0001F621", // red, angry brows
    U"\U0001F609", // green, winking
    U"\U0001F60A", // blue, smiling eyes and rosy cheeks
    U"\U0001F60E", // yellow, sunglasses
    U"\U0001F60D", // pink, heart eyes
    U"\U0001F61B", // purple, tongue out
    U"\U0001F62E", // yellow, round eyes and open mouth
    U"\U0001F607", // white, halo
    U"\U0001F608", // red, horns
    U"\U0001F929", // teal, star eyes
    U"\U0001F973", // yellow, party hat
    U"\U0001FA96", // brown, grey helmet
    U"\U0001F451", // green, crown
};

// Characters that Discord's Markdown reads as markup anywhere in a line.
constexpr TextView markdownCharacters = U"\\*_~`|[]";
// Characters that make a line a quote, a heading or a list item when they open it.
constexpr TextView lineStartCharacters = U">#-";

char32_t lower(char32_t c) {
    return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c;
}

Text lowerCase(TextView text) {
    Text result(text);
    std::transform(result.begin(), result.end(), result.begin(), lower);
    return result;
}

std::optional<std::uint32_t> hexadecimalRgb(TextView value) {
    if (!value.starts_with(U'#')) {
        return std::nullopt;
    }
    const TextView digits = value.substr(1);
    if ((digits.size() != 6 && digits.size() != 3) ||
        !std::all_of(digits.begin(), digits.end(), isHexadecimalDigit)) {
        return std::nullopt;
    }
    std::uint32_t rgb = 0;
    for (const char32_t digit : digits) {
        const auto nibble = static_cast<std::uint32_t>(hexadecimalDigitValue(digit));
        rgb = digits.size() == 3 ? (rgb << 8) | (nibble << 4) | nibble : (rgb << 4) | nibble;
    }
    return rgb;
}

long squaredDistance(std::uint32_t a, std::uint32_t b) {
    long sum = 0;
    for (const int shift : {16, 8, 0}) {
        const long difference =
            static_cast<long>((a >> shift) & 0xFF) - static_cast<long>((b >> shift) & 0xFF);
        sum += difference * difference;
    }
    return sum;
}

AnsiColour nearest(std::uint32_t rgb) {
    return *std::min_element(ansiColours.begin(), ansiColours.end(),
                             [rgb](const AnsiColour& a, const AnsiColour& b) {
                                 return squaredDistance(a.rgb, rgb) < squaredDistance(b.rgb, rgb);
                             });
}

std::optional<AnsiColour> namedColour(TextView value) {
    const Text name = lowerCase(value);
    for (const AnsiColour& colour : ansiColours) {
        if (colour.name == name) {
            return colour;
        }
    }
    for (const AnsiAlias& alias : ansiAliases) {
        if (alias.name == name) {
            return ansiColours[alias.colour];
        }
    }
    for (const NamedColour& web : webColours) {
        if (web.name == name) {
            return nearest(web.rgb);
        }
    }
    return std::nullopt;
}

TagPair ansiTags(TextView value, TextView attributes) {
    const auto ansi = ansiColourOf(value);
    if (!ansi) {
        return {};
    }
    return {U"\x1b[" + Text(attributes) + decimal(ansi->code) + U"m", Text(ansiReset)};
}

// The character as text, behind a backslash when it is Markdown and `escape` asks for it.
void appendText(Text& text, char32_t c, bool escape) {
    if (escape && markdownCharacters.find(c) != TextView::npos) {
        text += U'\\';
    }
    text += c;
}

} // namespace

std::optional<AnsiColour> ansiColourOf(TextView value) {
    if (value.empty()) {
        return std::nullopt;
    }
    if (const auto rgb = hexadecimalRgb(value)) {
        return nearest(*rgb);
    }
    return namedColour(value);
}

TagPair colour(TextView value) {
    return ansiTags(value, U"");
}

TagPair boldColour(TextView value) {
    return ansiTags(value, U"1;");
}

TagPair sameColourAs(TextView coloured) {
    if (!coloured.starts_with(U"\x1b[")) {
        return {};
    }
    const auto end = coloured.find(U'm');
    if (end == TextView::npos) {
        return {};
    }
    return {Text(coloured.substr(0, end + 1)), Text(ansiReset)};
}

TextView emojiOfSmiley(int number) {
    if (number < firstSmiley || number > lastSmiley) {
        return {};
    }
    return smileyEmojis[static_cast<std::size_t>(number - firstSmiley)];
}

Text smileyEmoji(int number, TextView) {
    return Text(emojiOfSmiley(number));
}

// An address with a scheme in angle brackets, so Discord links it without an embed; an
// address without one is plain text to Discord, which would show the brackets.
Text link(TextView address) {
    if (address.find(U"://") == TextView::npos) {
        Text text;
        for (const char32_t c : address) {
            appendText(text, c, true);
        }
        return text;
    }
    return U"<" + Text(address) + U">";
}

Text subtext(TextView text) {
    return Text(subtextPrefix) + Text(text);
}

Text blockQuote(TextView post) {
    Text quoted(quotePrefix);
    quoted.reserve(post.size() + post.size() / 16);
    for (const char32_t c : post) {
        quoted += c;
        if (c == U'\n') {
            quoted += quotePrefix;
        }
    }
    return quoted;
}

Text ansiBlock(TextView body) {
    while (body.ends_with(U'\n') || body.ends_with(U'\r')) {
        body.remove_suffix(1);
    }
    return Text(blockOpening) + U"\r\n" + Text(body) + U"\r\n" + Text(blockClosing);
}

Text safeReport(TextView report, bool coloured) {
    Text safe;
    safe.reserve(report.size() + report.size() / 16);
    for (const char32_t c : report) {
        if (c != escapeCharacter) {
            appendText(safe, c, !coloured);
        }
    }
    return safe;
}

Text safeBody(TextView body, bool coloured) {
    Text safe;
    safe.reserve(body.size() + body.size() / 16);
    bool lineStart = true;
    for (std::size_t at = 0; at < body.size(); ++at) {
        const char32_t c = body[at];
        if (lineStart && !coloured && lineStartCharacters.find(c) != TextView::npos) {
            safe += U'\\';
        }
        safe += c;
        if (c == U'@') {
            safe += zeroWidthSpace;
        } else if (coloured && c == U'`' && at + 1 < body.size() && body[at + 1] == U'`') {
            safe += zeroWidthSpace;
        }
        lineStart = c == U'\n' || (lineStart && isBlankOrTab(c));
    }
    return safe;
}

std::size_t utf16Length(TextView text) {
    std::size_t length = text.size();
    for (const char32_t c : text) {
        if (c > 0xFFFF) {
            ++length;
        }
    }
    return length;
}

} // namespace tarvolin::convert::discord
