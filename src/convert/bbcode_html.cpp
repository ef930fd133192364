#include "bbcode_html.hpp"

#include "characters.hpp"
#include "discord_html.hpp"
#include "html_escape.hpp"
#include "markup.hpp"

#include <algorithm>
#include <array>
#include <vector>

// Three passes: split the post into text and tag tokens, pair every opening tag with its
// closing tag (what stays unpaired is shown as text), then write the HTML.
namespace tarvolin::convert {
namespace {

enum class Tag { Bold, Colour, Font, Size, Url, Image, Quote, Left, Center, Right };

struct TagName {
    TextView name;
    Tag tag;
};

constexpr std::array<TagName, 10> tagNames{{{U"b", Tag::Bold},
                                            {U"color", Tag::Colour},
                                            {U"font", Tag::Font},
                                            {U"size", Tag::Size},
                                            {U"url", Tag::Url},
                                            {U"img", Tag::Image},
                                            {U"quote", Tag::Quote},
                                            {U"left", Tag::Left},
                                            {U"center", Tag::Center},
                                            {U"right", Tag::Right}}};

// Longer tags are taken as text; it keeps the search for "]" short.
constexpr std::size_t longestTag = 2048;
// Deeper nesting is shown as text; forums limit it too, and it bounds the pairing work.
constexpr std::size_t deepestNesting = 64;
constexpr TextView smileyScheme = U"smiley:";

enum class Kind { Text, Open, Close, Image, RawUrl };

struct Token {
    Kind kind = Kind::Text;
    Tag tag = Tag::Bold;
    TextView source; // the characters of the post the token stands for
    TextView value;  // attribute of a tag, address of an image or a bare link
    bool hasValue = false;
    bool valueValid = true;
    bool paired = false;
};

char32_t lower(char32_t c) {
    return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c;
}

bool equalIgnoringCase(TextView a, TextView b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](auto x, auto y) { return lower(x) == lower(y); });
}

bool startsIgnoringCase(TextView text, TextView prefix) {
    return text.size() >= prefix.size() && equalIgnoringCase(text.substr(0, prefix.size()), prefix);
}

std::optional<Tag> tagNamed(TextView name) {
    for (const auto& entry : tagNames) {
        if (equalIgnoringCase(entry.name, name)) {
            return entry.tag;
        }
    }
    return std::nullopt;
}

bool isLetter(char32_t c) {
    return lower(c) >= U'a' && lower(c) <= U'z';
}

// "#" with three or six hexadecimal digits, or a colour name of letters only.
bool isColourValue(TextView value) {
    if (!value.empty() && value.front() == U'#') {
        const auto digits = value.substr(1);
        return (digits.size() == 3 || digits.size() == 6) &&
               std::all_of(digits.begin(), digits.end(), isHexadecimalDigit);
    }
    return !value.empty() && value.size() <= 20 &&
           std::all_of(value.begin(), value.end(), isLetter);
}

// Font sizes in points, 1 to 36.
bool isSizeValue(TextView value) {
    if (value.empty() || value.size() > 2 ||
        !std::all_of(value.begin(), value.end(), isDecimalDigit)) {
        return false;
    }
    const int size = std::stoi(std::string(value.begin(), value.end()));
    return size >= 1 && size <= 36;
}

// Which tags take an attribute ("[color=...]"), which stand bare ("[b]"), which take both.
bool acceptsAttribute(Tag tag) {
    return tag == Tag::Colour || tag == Tag::Font || tag == Tag::Size || tag == Tag::Url;
}
bool acceptsBare(Tag tag) {
    return tag != Tag::Colour && tag != Tag::Font && tag != Tag::Size;
}

// The tag between "[" and "]", or nothing when the text there is no tag of ours.
std::optional<Token> parseTagBody(TextView body) {
    Token token;
    if (!body.empty() && body.front() == U'/') {
        const auto tag = tagNamed(body.substr(1));
        if (!tag) {
            return std::nullopt;
        }
        token.kind = Kind::Close;
        token.tag = *tag;
        return token;
    }
    const bool font = startsIgnoringCase(body, U"font color=");
    const auto equals = font ? TextView(U"font color").size() : body.find(U'=');
    const auto tag = tagNamed(font ? U"font" : body.substr(0, equals));
    const bool hasValue = equals != TextView::npos;
    if (!tag || (font != (*tag == Tag::Font)) ||
        (hasValue ? !acceptsAttribute(*tag) : !acceptsBare(*tag))) {
        return std::nullopt;
    }
    token.kind = Kind::Open;
    token.tag = *tag;
    token.hasValue = hasValue;
    if (hasValue) {
        token.value = body.substr(equals + 1);
        token.valueValid = *tag == Tag::Size  ? isSizeValue(token.value)
                           : *tag == Tag::Url ? true
                                              : isColourValue(token.value);
    }
    return token;
}

// The tag that starts with the "[" at `at`, with its source set; nothing when there is none.
std::optional<Token> parseTag(TextView post, std::size_t at) {
    const auto limit = std::min(post.size(), at + longestTag);
    for (auto end = at + 1; end < limit; ++end) {
        const char32_t c = post[end];
        if (c == U'[' || c == U'\r' || c == U'\n') {
            return std::nullopt;
        }
        if (c == U']') {
            auto token = parseTagBody(post.substr(at + 1, end - at - 1));
            if (token) {
                token->source = post.substr(at, end + 1 - at);
            }
            return token;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> findIgnoringCase(TextView text, TextView needle, std::size_t from) {
    for (auto at = text.find(U'[', from); at != TextView::npos; at = text.find(U'[', at + 1)) {
        if (startsIgnoringCase(text.substr(at), needle)) {
            return at;
        }
    }
    return std::nullopt;
}

// Finds the closing tag of [img] and of a bare [url], whose content is taken as it stands.
// A failed search is remembered, so a post full of unclosed tags stays linear.
class CloseFinder {
  public:
    CloseFinder(TextView post, TextView closing) : post_(post), closing_(closing) {}

    std::optional<std::size_t> find(std::size_t from) {
        if (from >= missingFrom_) {
            return std::nullopt;
        }
        const auto found = findIgnoringCase(post_, closing_, from);
        if (!found) {
            missingFrom_ = from;
        }
        return found;
    }
    std::size_t length() const { return closing_.size(); }

  private:
    TextView post_;
    TextView closing_;
    std::size_t missingFrom_ = TextView::npos;
};

class Tokenizer {
  public:
    explicit Tokenizer(TextView post) : post_(post) {}

    std::vector<Token> run() {
        std::size_t at = post_.find(U'[');
        while (at != TextView::npos) {
            const auto end = takeTag(at);
            at = post_.find(U'[', end ? *end : at + 1);
        }
        flushText(post_.size());
        return std::move(tokens_);
    }

  private:
    // Adds the tag at `at` with what precedes it; the end of the tag, or nothing.
    std::optional<std::size_t> takeTag(std::size_t at) {
        auto token = parseTag(post_, at);
        if (!token) {
            return std::nullopt;
        }
        auto tagEnd = at + token->source.size();
        const bool raw = token->kind == Kind::Open &&
                         (token->tag == Tag::Image || (token->tag == Tag::Url && !token->hasValue));
        if (raw) {
            auto& finder = token->tag == Tag::Image ? imageClose_ : urlClose_;
            const auto close = finder.find(tagEnd);
            if (!close) {
                return std::nullopt;
            }
            token->kind = token->tag == Tag::Image ? Kind::Image : Kind::RawUrl;
            token->value = post_.substr(tagEnd, *close - tagEnd);
            token->source = post_.substr(at, *close + finder.length() - at);
            tagEnd = at + token->source.size();
        }
        flushText(at);
        tokens_.push_back(*token);
        textStart_ = tagEnd;
        return tagEnd;
    }

    void flushText(std::size_t end) {
        if (end > textStart_) {
            Token text;
            text.source = post_.substr(textStart_, end - textStart_);
            tokens_.push_back(text);
        }
        textStart_ = end;
    }

    TextView post_;
    std::size_t textStart_ = 0;
    std::vector<Token> tokens_;
    CloseFinder imageClose_{post_, U"[/img]"};
    CloseFinder urlClose_{post_, U"[/url]"};
};

// A closing tag closes the nearest open tag of its name; open tags between them, open tags
// never closed and closing tags without an open one stay unpaired and are shown as text.
void pairTags(std::vector<Token>& tokens) {
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Kind::Open && open.size() < deepestNesting) {
            open.push_back(i);
        } else if (tokens[i].kind == Kind::Close) {
            const auto match = std::find_if(open.rbegin(), open.rend(), [&](std::size_t o) {
                return tokens[o].tag == tokens[i].tag;
            });
            if (match != open.rend()) {
                auto& opening = tokens[*match];
                opening.paired = tokens[i].paired = true;
                tokens[i].value = opening.value;
                tokens[i].valueValid = opening.valueValid;
                open.erase(std::next(match).base(), open.end());
            }
        }
    }
}

// A smiley number as the post writes it: firstSmiley to lastSmiley, no leading zero.
std::optional<int> smileyNumber(TextView digits) {
    if (digits.empty() || digits.size() > 2 || digits.front() == U'0' ||
        !std::all_of(digits.begin(), digits.end(), isDecimalDigit)) {
        return std::nullopt;
    }
    const int number = std::stoi(std::string(digits.begin(), digits.end()));
    return number >= firstSmiley && number <= lastSmiley ? std::optional<int>(number)
                                                         : std::nullopt;
}

// The number of a smiley in the posts' smiley folder: folder, number, ".gif".
std::optional<int> smileyOfAddress(TextView address, TextView base) {
    constexpr TextView extension = U".gif";
    if (address.size() < base.size() + extension.size() || !address.starts_with(base) ||
        !address.ends_with(extension)) {
        return std::nullopt;
    }
    return smileyNumber(
        address.substr(base.size(), address.size() - base.size() - extension.size()));
}

void appendImage(Text& html, TextView address, TextView smileys) {
    if (const auto smiley = smileyOfAddress(address, smileys)) {
        html += U"<img src=\"" + smileyImageSource(*smiley) + U"\">";
        return;
    }
    html += U"<span class=\"image\" style=\"background-color:#6b6b6b; color:#ffffff\">&nbsp;Bild: ";
    appendHtmlEscaped(html, address);
    html += U"&nbsp;</span>";
}

constexpr TextView linkOpening = U"<span class=\"link\" style=\"text-decoration:underline\">";

void appendOpening(Text& html, const Token& token) {
    switch (token.tag) {
    case Tag::Bold:
        html += U"<b>";
        break;
    case Tag::Colour:
    case Tag::Font:
        html += token.valueValid ? U"<span style=\"color:" + Text(token.value) + U"\">" : U"<span>";
        break;
    case Tag::Size:
        html += token.valueValid ? U"<span style=\"font-size:" + Text(token.value) + U"pt\">"
                                 : U"<span>";
        break;
    case Tag::Url:
        html += linkOpening;
        break;
    case Tag::Quote:
        html += U"<table class=\"quote\" width=\"100%\" border=\"1\" cellspacing=\"0\" "
                U"cellpadding=\"6\"><tr><td>";
        break;
    case Tag::Left:
        html += U"<div align=\"left\">";
        break;
    case Tag::Center:
        html += U"<div align=\"center\">";
        break;
    case Tag::Right:
        html += U"<div align=\"right\">";
        break;
    case Tag::Image:
        break;
    }
}

void appendClosing(Text& html, Tag tag) {
    switch (tag) {
    case Tag::Bold:
        html += U"</b>";
        break;
    case Tag::Colour:
    case Tag::Font:
    case Tag::Size:
    case Tag::Url:
        html += U"</span>";
        break;
    case Tag::Quote:
        html += U"</td></tr></table>";
        break;
    case Tag::Left:
    case Tag::Center:
    case Tag::Right:
        html += U"</div>";
        break;
    case Tag::Image:
        break;
    }
}

void appendToken(Text& html, const Token& token, TextView smileys) {
    switch (token.kind) {
    case Kind::Open:
    case Kind::Close:
        if (!token.paired) {
            appendHtmlEscaped(html, token.source);
        } else if (token.kind == Kind::Open) {
            appendOpening(html, token);
        } else {
            appendClosing(html, token.tag);
        }
        break;
    case Kind::Image:
        appendImage(html, token.value, smileys);
        break;
    case Kind::RawUrl:
        html += linkOpening;
        appendHtmlEscaped(html, token.value);
        html += U"</span>";
        break;
    case Kind::Text:
        appendHtmlEscaped(html, token.source);
        break;
    }
}

} // namespace

Text smileyImageSource(int number) {
    const auto digits = std::to_string(number);
    return Text(smileyScheme) + Text(digits.begin(), digits.end());
}

std::optional<int> smileyOfImageSource(TextView source) {
    return source.starts_with(smileyScheme) ? smileyNumber(source.substr(smileyScheme.size()))
                                            : std::nullopt;
}

Text postToHtml(TextView post, MarkupFormat format, TextView smileyAddress) {
    Text html;
    html.reserve(post.size() + post.size() / 4);
    switch (markupOf(format).language) {
    case PostLanguage::PlainText:
        appendHtmlEscaped(html, post);
        return html;
    case PostLanguage::DiscordMarkdown:
        return discordPostToHtml(post);
    case PostLanguage::Bbcode:
        break;
    }
    auto tokens = Tokenizer(post).run();
    pairTags(tokens);
    const Text smileys = smileyFolder(smileyAddress);
    for (const auto& token : tokens) {
        appendToken(html, token, smileys);
    }
    return html;
}

} // namespace tarvolin::convert
