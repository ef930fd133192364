/*
 * Renders Discord messages as an HTML fragment in two levels. discordMessagesToHtml wraps each
 * message in a div, and BlockWriter splits the message into lines and groups them into block
 * quotes, fenced code blocks and single lines. InlineWriter then consumes each line's text one
 * piece at a time: escapes, inline code, mentions, links, delimited spans (recursing into their
 * inner text) and otherwise one escaped character. A Closers instance lives in each InlineWriter,
 * so one line's searches share its cache of delimiters known to have no closer. Text from the
 * messages is appended through appendHtmlEscaped, one character or one span at a time.
 */
#include "discord_html.hpp"

#include "characters.hpp"
#include "discord_markdown.hpp"
#include "html_escape.hpp"

#include <array>
#include <map>
#include <optional>
#include <string>

// Two levels, as Discord's parser has them: blocks (code blocks, quotes, headings, list
// items, subtext, plain lines) made of lines, and inline markup within a block's text.
namespace tarvolin::convert {
namespace {

constexpr TextView codeBackground = U"#2b2d31";
constexpr TextView quoteBar = U"#4e5058";
constexpr TextView mutedColour = U"#949ba4";
constexpr TextView linkColour = U"#00a8fc";

// A heading mark as it opens a line, with the font size in points the heading is shown at.
struct Heading {
    TextView mark;
    std::size_t points;
};

// Longer marks first, so "## " is not read as "#".
constexpr std::array<Heading, 3> headings{{{U"### ", 14}, {U"## ", 16}, {U"# ", 20}}};

// Deeper nesting of inline markup is shown as text; it bounds the work on hostile text.
constexpr int deepestNesting = 16;

// A Markdown delimiter and the HTML tags that replace it around the span's inner text.
struct Delimited {
    TextView delimiter;
    TextView opening;
    TextView closing;
};

// Longer delimiters first, so "**" is not read as two "*".
constexpr std::array<Delimited, 7> inlineMarkup{{
    {U"***", U"<b><i>", U"</i></b>"},
    {U"**", U"<b>", U"</b>"},
    {U"__", U"<u>", U"</u>"},
    {U"~~", U"<s>", U"</s>"},
    {U"||", U"<span class=\"spoiler\" style=\"background-color:#1e1f22\">", U"</span>"},
    {U"*", U"<i>", U"</i>"},
    {U"_", U"<i>", U"</i>"},
}};

// Six hexadecimal digits, highest nibble first, of the low 24 bits: shifts 20, 16, …, 0 give, for
// example, 0x00A8FC as "#00a8fc".
Text hexColour(std::uint32_t rgb) {
    constexpr TextView digits = U"0123456789abcdef";
    Text text = U"#";
    for (int shift = 20; shift >= 0; shift -= 4) {
        text += digits[(rgb >> shift) & 0xF];
    }
    return text;
}

void appendEscaped(Text& html, char32_t c) {
    appendHtmlEscaped(html, TextView(&c, 1));
}

// The four ASCII punctuation ranges; only these characters are taken literally after a backslash,
// and a backslash before anything else is written as text.
bool isAsciiPunctuation(char32_t c) {
    return (c >= U'!' && c <= U'/') || (c >= U':' && c <= U'@') || (c >= U'[' && c <= U'`') ||
           (c >= U'{' && c <= U'~');
}

// Only these four characters end an address; other Unicode spaces stay part of it.
bool isWhitespace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n';
}

// Where the delimiter closes a span that opens at `from`: its next occurrence that no
// backslash escapes, with something in between.
std::optional<std::size_t> closingOf(TextView text, std::size_t from, TextView delimiter) {
    // A backslash skips the character after it, so an escaped delimiter never closes a span.
    // Requiring at > from keeps spans non-empty: for "**a**" with from 2, index 2 holds "a" and
    // index 3 is returned, while "****" finds no closer.
    for (std::size_t at = from; at < text.size(); ++at) {
        if (text[at] == U'\\' && at + 1 < text.size()) {
            ++at;
            continue;
        }
        if (at > from && text.substr(at).starts_with(delimiter)) {
            return at;
        }
    }
    return std::nullopt;
}

// Finds where a delimiter closes a span of the text. A search that reached the end of the
// whole text without finding one is remembered, so text full of unclosed delimiters stays
// linear.
class Closers {
  public:
    // end_ is the end of the whole line's text; only searches whose text reaches it are
    // remembered.
    explicit Closers(TextView whole) : end_(whole.data() + whole.size()) {}

    std::optional<std::size_t> find(TextView text, std::size_t from, TextView delimiter,
                                    bool escapable) {
        const char32_t* start = text.data() + from;
        // The earliest start, per delimiter, from which a search to the end of the line found
        // nothing; a search starting there or later is answered with none without scanning.
        const char32_t*& noneFrom = noneFrom_[Text(delimiter)];
        if (noneFrom != nullptr && start >= noneFrom) {
            return std::nullopt;
        }
        std::optional<std::size_t> close;
        if (escapable) {
            close = closingOf(text, from, delimiter);
        } else if (const auto at = text.find(delimiter, from); at != TextView::npos) {
            close = at;
        }
        // A nested span's text ends before the line does, so a failure inside it says nothing
        // about the text beyond and is not remembered.
        if (!close && text.data() + text.size() == end_) {
            noneFrom = start;
        }
        return close;
    }

  private:
    const char32_t* end_;
    std::map<Text, const char32_t*> noneFrom_;
};

// "<@123>", "<@!123>", "<@&123>" (users and roles), "<#123>" (channels): their length.
std::optional<std::size_t> mentionTag(TextView text) {
    // Requires "<", then "@" or "#", then an optional "!" or "&" (after "@" only), at least one
    // digit and ">". For "<@!123>": "!" moves at to 3, the digits run to 6, text[6] is ">", and
    // the length is 7.
    std::size_t at = 1;
    if (text.size() < 3 || text[0] != U'<' || (text[1] != U'@' && text[1] != U'#')) {
        return std::nullopt;
    }
    ++at;
    if (text[1] == U'@' && at < text.size() && (text[at] == U'!' || text[at] == U'&')) {
        ++at;
    }
    const std::size_t digits = at;
    while (at < text.size() && isDecimalDigit(text[at])) {
        ++at;
    }
    if (at == digits || at >= text.size() || text[at] != U'>') {
        return std::nullopt;
    }
    return at + 1;
}

// Runs up to whitespace or an angle bracket; trailing punctuation such as ")" or "." stays in the
// address.
std::size_t addressLength(TextView text) {
    std::size_t length = 0;
    while (length < text.size() && !isWhitespace(text[length]) && text[length] != U'<' &&
           text[length] != U'>') {
        ++length;
    }
    return length;
}

bool startsAddress(TextView text) {
    return text.starts_with(U"http://") || text.starts_with(U"https://");
}

void appendLink(Text& html, TextView address) {
    html += U"<span class=\"link\" style=\"color:" + Text(linkColour) + U"\">";
    appendHtmlEscaped(html, address);
    html += U"</span>";
}

void appendMention(Text& html, TextView text) {
    html += U"<span class=\"mention\" style=\"color:#c9cdfb; background-color:#3c4270\">";
    appendHtmlEscaped(html, text);
    html += U"</span>";
}

// The inline markup of a block's text.
class InlineWriter {
  public:
    InlineWriter(Text& html, TextView whole) : html_(html), closers_(whole) {}

    // Each writeOne call consumes at least one character, so the loop ends after at most
    // text.size() rounds.
    void write(TextView text, int depth = 0) {
        std::size_t at = 0;
        while (at < text.size()) {
            at += writeOne(text.substr(at), depth);
        }
    }

  private:
    // Writes what starts the text; returns how many characters it took.
    std::size_t writeOne(TextView text, int depth) {
        // A backslash before ASCII punctuation writes that character plainly and takes both
        // characters.
        const char32_t c = text.front();
        if (c == U'\\' && text.size() > 1 && isAsciiPunctuation(text[1])) {
            appendEscaped(html_, text[1]);
            return 2;
        }
        if (c == U'`') {
            return writeCode(text);
        }
        // "@here" takes 5 characters, "@everyone" 9.
        if (text.starts_with(U"@everyone") || text.starts_with(U"@here")) {
            const std::size_t length = text.starts_with(U"@here") ? 5 : 9;
            appendMention(html_, text.substr(0, length));
            return length;
        }
        if (c == U'<') {
            if (const auto length = mentionTag(text)) {
                appendMention(html_, text.substr(0, *length));
                return *length;
            }
            if (startsAddress(text.substr(1))) {
                const std::size_t length = addressLength(text.substr(1));
                if (1 + length < text.size() && text[1 + length] == U'>') {
                    appendLink(html_, text.substr(1, length));
                    return length + 2;
                }
            }
        }
        if (startsAddress(text)) {
            const std::size_t length = addressLength(text);
            appendLink(html_, text.substr(0, length));
            return length;
        }
        // Beyond the nesting limit delimiters fall through to being written as single characters.
        if (depth < deepestNesting) {
            // The first delimiter that has a closer wins; if "***" has none, "**" and then "*" are
            // tried at the same place.
            for (const Delimited& markup : inlineMarkup) {
                if (const auto taken = writeDelimited(text, markup, depth)) {
                    return *taken;
                }
            }
        }
        appendEscaped(html_, c);
        return 1;
    }

    // For "**a**" the closer is at 3, "<b>a</b>" is written with the inner text one level deeper,
    // and 5 characters are consumed; no closer means nothing is written and the next delimiter is
    // tried.
    std::optional<std::size_t> writeDelimited(TextView text, const Delimited& markup, int depth) {
        const TextView delimiter = markup.delimiter;
        if (!text.starts_with(delimiter)) {
            return std::nullopt;
        }
        const auto close = closers_.find(text, delimiter.size(), delimiter, true);
        if (!close) {
            return std::nullopt;
        }
        html_ += markup.opening;
        write(text.substr(delimiter.size(), *close - delimiter.size()), depth + 1);
        html_ += markup.closing;
        return *close + delimiter.size();
    }

    // Inline code: a run of backticks up to the next run of the same length, taken as it is.
    std::size_t writeCode(TextView text) {
        // The opening run takes every leading backtick, so text[run] is never a backtick and a
        // found closer always lies beyond run; close == run therefore means no closer. For
        // "``a``": run 2, closer at 3, code "a", 5 characters consumed. Without a closer only the
        // backtick run is written, as text.
        std::size_t run = 0;
        while (run < text.size() && text[run] == U'`') {
            ++run;
        }
        const TextView fence = text.substr(0, run);
        const auto found = closers_.find(text, run, fence, false);
        const std::size_t close = found.value_or(run);
        if (close == run) {
            appendHtmlEscaped(html_, fence);
            return run;
        }
        html_ += U"<code style=\"background-color:" + Text(codeBackground) + U"\">";
        appendHtmlEscaped(html_, text.substr(run, close - run));
        html_ += U"</code>";
        return close + run;
    }

    Text& html_;
    Closers closers_;
};

// The style an ANSI sequence leaves: a colour (or none) and bold.
struct AnsiStyle {
    std::optional<std::uint32_t> colour;
    bool bold = false;
};

// Parameters are split on ";": an empty one or "0" resets the style, "1" sets bold, "30" to "37"
// pick discord::ansiColours by their second digit, and any other number is ignored. For "1;31" the
// style becomes bold with colour entry 1.
void applySgr(AnsiStyle& style, TextView parameters) {
    std::size_t start = 0;
    for (;;) {
        const auto end = parameters.find(U';', start);
        // On the last parameter end is npos, and npos - start reaches past the end, so substr
        // takes the rest.
        const TextView number = parameters.substr(start, end - start);
        if (number.empty() || number == U"0") {
            style = {};
        } else if (number == U"1") {
            style.bold = true;
        } else if (number.size() == 2 && number[0] == U'3' && number[1] >= U'0' &&
                   number[1] <= U'7') {
            style.colour = discord::ansiColours[static_cast<std::size_t>(number[1] - U'0')].rgb;
        }
        if (end == TextView::npos) {
            break;
        }
        start = end + 1;
    }
}

void openStyle(Text& html, const AnsiStyle& style) {
    html += U"<span style=\"";
    if (style.colour) {
        html += U"color:" + hexColour(*style.colour) + U";";
    }
    if (style.bold) {
        html += U"font-weight:bold;";
    }
    html += U"\">";
}

// The text of an "ansi" code block, its SGR sequences turned into styled spans.
void appendAnsi(Text& html, TextView text) {
    // Each recognised sequence closes the open span and opens a new one with the style so far,
    // even after a reset, so the text always sits in at most one span. An escape character without
    // a later "m" is written as text; at = end makes the loop's increment step past the "m".
    AnsiStyle style;
    bool open = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == discord::escapeCharacter && text.substr(at + 1).starts_with(U"[")) {
            const auto end = text.find(U'm', at);
            if (end != TextView::npos) {
                applySgr(style, text.substr(at + 2, end - at - 2));
                if (open) {
                    html += U"</span>";
                }
                openStyle(html, style);
                open = true;
                at = end;
                continue;
            }
        }
        appendEscaped(html, text[at]);
    }
    if (open) {
        html += U"</span>";
    }
}

// Splits on "\n" and drops one "\r" before it; a trailing line break yields a final empty line,
// and empty text yields one empty line.
std::vector<TextView> linesOf(TextView text) {
    std::vector<TextView> lines;
    for (std::size_t start = 0;;) {
        const auto end = text.find(U'\n', start);
        TextView line = text.substr(start, end - start);
        if (line.ends_with(U'\r')) {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        if (end == TextView::npos) {
            return lines;
        }
        start = end + 1;
    }
}

TextView trimmedStart(TextView line) {
    while (!line.empty() && (line.front() == U' ' || line.front() == U'\t')) {
        line.remove_prefix(1);
    }
    return line;
}

// A quote line's text: after ">" and at least one blank; none for other lines.
std::optional<TextView> quotedText(TextView line) {
    // Leading blanks are allowed; the quote's text starts after the two characters "> ".
    line = trimmedStart(line);
    if (line.starts_with(U">>>") || !line.starts_with(U"> ")) {
        return std::nullopt;
    }
    return line.substr(2);
}

class BlockWriter {
  public:
    explicit BlockWriter(Text& html) : html_(html) {}

    void write(const std::vector<TextView>& lines, bool inQuote) {
        for (std::size_t at = 0; at < lines.size();) {
            at += writeBlock(lines, at, inQuote);
        }
    }

  private:
    // Writes the block that starts at line `at`; returns how many lines it took.
    std::size_t writeBlock(const std::vector<TextView>& lines, std::size_t at, bool inQuote) {
        const TextView line = lines[at];
        if (!inQuote && quotedText(line)) {
            return writeQuote(lines, at);
        }
        if (!inQuote && trimmedStart(line).starts_with(U">>> ")) {
            // The quote opens with the first line's text after ">>> ", followed by all later
            // lines.
            std::vector<TextView> rest{trimmedStart(line).substr(4)};
            rest.insert(rest.end(), lines.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                        lines.end());
            openQuote();
            write(rest, true);
            closeQuote();
            return lines.size() - at;
        }
        if (line.starts_with(U"```")) {
            if (const auto taken = writeCodeBlock(lines, at)) {
                return *taken;
            }
        }
        writeLine(line);
        return 1;
    }

    // Collects consecutive quote lines; the caller has checked the first, so at least one line is
    // taken.
    std::size_t writeQuote(const std::vector<TextView>& lines, std::size_t at) {
        std::vector<TextView> quoted;
        std::size_t end = at;
        for (; end < lines.size(); ++end) {
            const auto text = quotedText(lines[end]);
            if (!text) {
                break;
            }
            quoted.push_back(*text);
        }
        openQuote();
        write(quoted, true);
        closeQuote();
        return end - at;
    }

    void openQuote() {
        html_ += U"<table class=\"quote\" cellspacing=\"0\" cellpadding=\"0\"><tr><td "
                 U"width=\"4\" style=\"background-color:" +
                 Text(quoteBar) + U"\"></td><td style=\"padding-left:8px\">";
    }

    void closeQuote() { html_ += U"</td></tr></table>"; }

    // A fence with a language, the lines up to a line that ends with a fence; none when no
    // line closes it.
    std::optional<std::size_t> writeCodeBlock(const std::vector<TextView>& lines, std::size_t at) {
        // The rest of the opening line is the language; if it holds another fence, as in
        // "```x```", the line is not a block opening.
        const TextView language = lines[at].substr(3);
        if (language.find(U"```") != TextView::npos) {
            return std::nullopt;
        }
        for (std::size_t end = at + 1; end < lines.size(); ++end) {
            // The first later line that ends with a fence closes the block; its text before the
            // fence belongs to the code.
            if (!lines[end].ends_with(U"```")) {
                continue;
            }
            Text code;
            for (std::size_t index = at + 1; index <= end; ++index) {
                code.append(lines[index]).append(U"\n");
            }
            // For lines "```ansi", "ab", "```" the code is "ab\n```\n", cut to "ab\n" and then
            // "ab"; with a closing line "cd```" it becomes "ab\ncd".
            code.resize(code.size() - 4); // the closing fence and its line break
            if (code.ends_with(U'\n')) {
                code.pop_back();
            }
            html_ += U"<pre class=\"code\" style=\"white-space:pre-wrap; background-color:" +
                     Text(codeBackground) + U"; color:" + Text(discordTextColour) + U"\">";
            // Only the exact language "ansi" turns SGR sequences into styles; any other block is
            // escaped as plain text.
            if (language == U"ansi") {
                appendAnsi(html_, code);
            } else {
                appendHtmlEscaped(html_, code);
            }
            html_ += U"</pre>";
            return end - at + 1;
        }
        return std::nullopt;
    }

    // Subtext and heading marks count only at the very start of the line, while list marks may
    // follow leading blanks. Every form ends the line with "<br>".
    void writeLine(TextView line) {
        InlineWriter text(html_, line);
        const TextView start = trimmedStart(line);
        if (line.starts_with(discord::subtextPrefix)) {
            html_ += U"<span class=\"subtext\" style=\"font-size:small; color:" +
                     Text(mutedColour) + U"\">";
            text.write(line.substr(discord::subtextPrefix.size()));
            html_ += U"</span><br>";
            return;
        }
        for (const Heading& heading : headings) {
            // The headings array holds longer marks first, so the first match is the right level.
            if (line.starts_with(heading.mark)) {
                html_ += U"<span class=\"heading\" style=\"font-weight:bold; font-size:" +
                         decimal(heading.points) + U"pt\">";
                text.write(line.substr(heading.mark.size()));
                html_ += U"</span><br>";
                return;
            }
        }
        if (start.starts_with(U"- ") || start.starts_with(U"* ")) {
            html_ += U"<span class=\"list\">&nbsp;&nbsp;&bull; ";
            text.write(start.substr(2));
            html_ += U"</span><br>";
            return;
        }
        text.write(line);
        html_ += U"<br>";
    }

    Text& html_;
};

void appendMessage(Text& html, TextView message) {
    html += U"<div class=\"message\">";
    BlockWriter(html).write(linesOf(message), false);
    html += U"</div>";
}

} // namespace

// With more than one message, a boundary line stands before each message, the first included,
// numbered from 1: "Nachricht 1 von 2" before the first.
Text discordMessagesToHtml(const std::vector<Text>& messages) {
    Text html = U"<div class=\"discord\" style=\"background-color:" + Text(discordPageColour) +
                U"; color:" + Text(discordTextColour) + U"\">";
    for (std::size_t index = 0; index < messages.size(); ++index) {
        if (messages.size() > 1) {
            html += U"<p class=\"boundary\" style=\"color:" + Text(mutedColour) +
                    U"; border-top:1px solid " + Text(quoteBar) + U"\">Nachricht " +
                    decimal(index + 1) + U" von " + decimal(messages.size()) + U"</p>";
        }
        appendMessage(html, messages[index]);
    }
    return html + U"</div>";
}

// The post is split into its messages by discord::messages before rendering.
Text discordPostToHtml(TextView post) {
    return discordMessagesToHtml(discord::messages(post));
}

} // namespace tarvolin::convert
