#include "forum_parts.hpp"

#include "markup.hpp"
#include "message_split.hpp"
#include "post_count.hpp"

#include <algorithm>
#include <utility>

namespace tarvolin::convert {
namespace {

// The tags open at a place of the post, outermost first, each as it was written.
class OpenTags {
  public:
    explicit OpenTags(const TagSyntax* syntax) : syntax_(syntax) {}

    // What is open after the text, given what was open before it.
    void read(TextView text) {
        for (std::size_t at = 0; at < text.size();) {
            at += step(text, at).length;
        }
    }

    // The seam of a cut here: close the open tags innermost first, reopen them in order.
    Seam seam() const {
        Seam seam;
        for (auto tag = open_.rbegin(); tag != open_.rend(); ++tag) {
            seam.close += closingTag(tag->name);
        }
        for (const auto& tag : open_) {
            seam.reopen += tag.opening;
        }
        return seam;
    }

    enum class Kind { Character, Opening, Closing, Whole };
    struct Step {
        std::size_t length;
        Kind kind;
    };

    // The piece of the text at `at`: a tag, a link or image with its content and closing
    // tag, or one character; an opening or a closing tag changes what is open.
    Step step(TextView text, std::size_t at) {
        const std::optional<Tag> tag = syntax_ ? tagAt(text, at, *syntax_) : std::nullopt;
        if (!tag) {
            return {1, Kind::Character};
        }
        if (tag->closing) {
            close(tag->name);
            return {tag->length, Kind::Closing};
        }
        if (isWhole(tag->name, *syntax_)) {
            const auto end = text.find(closingTag(tag->name), at + tag->length);
            if (end != TextView::npos && text.substr(at, end - at).find(U'\n') == TextView::npos) {
                return {end + closingTag(tag->name).size() - at, Kind::Whole};
            }
        }
        open_.push_back({tag->name, Text(text.substr(at, tag->length))});
        return {tag->length, Kind::Opening};
    }

  private:
    // The latest tag of the name is closed; a closing tag without one closes nothing.
    void close(TextView name) {
        const auto found = std::find_if(open_.rbegin(), open_.rend(),
                                        [&](const OpenTag& tag) { return tag.name == name; });
        if (found != open_.rend()) {
            open_.erase(std::next(found).base());
        }
    }

    struct OpenTag {
        TextView name;
        Text opening;
    };
    const TagSyntax* syntax_;
    std::vector<OpenTag> open_;
};

// The line's stretches: runs of characters, which may be cut anywhere, and tags, links and
// images, which may not. A cut never goes right after an opening tag or right before a
// closing one, which would leave the tag empty at the end of a part.
std::vector<Stretch> stretchesOf(const TagSyntax* syntax, TextView line, const Seam& before) {
    OpenTags open(syntax);
    open.read(before.reopen);
    std::vector<Stretch> stretches;
    Seam runSeam = open.seam();
    std::size_t at = 0;
    while (at < line.size()) {
        const auto [length, kind] = open.step(line, at);
        if (kind == OpenTags::Kind::Character) {
            at += length;
            if (stretches.empty() || !stretches.back().cutInside) {
                stretches.push_back({at, runSeam, true, true});
            } else {
                stretches.back().end = at;
            }
            continue;
        }
        at += length;
        if (kind == OpenTags::Kind::Closing && !stretches.empty()) {
            stretches.back().cutAfter = false;
        }
        stretches.push_back({at, open.seam(), false, kind != OpenTags::Kind::Opening});
        runSeam = open.seam();
    }
    return stretches;
}

// The line without the tags it starts with and without its line break.
TextView contentOf(const TagSyntax* syntax, TextView line) {
    while (line.ends_with(U'\n') || line.ends_with(U'\r')) {
        line.remove_suffix(1);
    }
    while (syntax != nullptr) {
        const std::optional<Tag> tag = tagAt(line, 0, *syntax);
        if (!tag) {
            break;
        }
        line.remove_prefix(tag->length);
    }
    return line;
}

} // namespace

std::vector<Text> forumParts(const Markup& row, TextView post, std::size_t limit) {
    if (limit == 0) {
        return {Text(post)};
    }
    const TagSyntax* syntax = row.tags;
    SplitRules rules;
    rules.limit = limit;
    rules.length = forumLength;
    rules.heading = [noun = row.partNoun](std::size_t part, std::size_t parts) {
        return Text(noun) + U" " + decimal(part) + U"/" + decimal(parts) + U"\r\n";
    };
    rules.seamAfter = [open = OpenTags(syntax)](TextView line) mutable {
        open.read(line);
        return open.seam();
    };
    rules.cutBefore = [syntax](TextView line) {
        return sectionCutQuality(contentOf(syntax, line));
    };
    rules.continuation = [](TextView) { return Text(); };
    rules.stretches = [syntax](TextView line, const Seam& before) {
        return stretchesOf(syntax, line, before);
    };
    return splitIntoParts(post, rules);
}

} // namespace tarvolin::convert
