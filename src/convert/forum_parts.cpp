#include "forum_parts.hpp"

#include "markup.hpp"
#include "message_split.hpp"
#include "post_count.hpp"

#include <algorithm>
#include <functional>
#include <utility>

namespace tarvolin::convert {
namespace {

// Where in the post each tag name is closed for the last time. An opening tag after that
// place is closed nowhere: a forum shows it as text, and a cut does not carry it.
class LastClosings {
  public:
    LastClosings(const TagSyntax* syntax, TextView post) : post_(post) {
        for (std::size_t at = 0; syntax != nullptr && at < post.size();) {
            const std::optional<Tag> tag = tagAt(post, at, *syntax);
            if (tag && tag->closing) {
                std::erase_if(last_, [&](const auto& entry) { return entry.first == tag->name; });
                last_.emplace_back(tag->name, at);
            }
            at += tag ? tag->length : 1;
        }
    }

    // Whether an opening tag of the name at `at` of the text is closed later in the post;
    // true for a text that is not part of the post, the tags a part reopens.
    bool closedLater(TextView text, std::size_t at, TextView name) const {
        const std::less<const char32_t*> before;
        if (before(text.data(), post_.data()) ||
            !before(text.data(), post_.data() + post_.size())) {
            return true;
        }
        const auto place = static_cast<std::size_t>(text.data() - post_.data()) + at;
        return std::any_of(last_.begin(), last_.end(), [&](const auto& entry) {
            return entry.first == name && entry.second > place;
        });
    }

  private:
    TextView post_;
    std::vector<std::pair<TextView, std::size_t>> last_;
};

// The tags open at a place of the post, outermost first, each as it was written.
class OpenTags {
  public:
    // A seam longer than `longestSeam` carries nothing.
    OpenTags(const TagSyntax* syntax, const LastClosings& closings, std::size_t longestSeam)
        : syntax_(syntax), closings_(&closings), longestSeam_(longestSeam) {}

    // What is open after the text, given what was open before it.
    void read(TextView text) {
        for (std::size_t at = 0; at < text.size();) {
            at += step(text, at).length;
        }
    }

    // The seam of a cut here: close the open tags innermost first, reopen them in order.
    Seam seam() const {
        if (seamLength_ > longestSeam_) {
            return {};
        }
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
            const Text closing = closingTag(tag->name);
            const std::size_t end = closingAfter(text, at + tag->length, tag->name, closing);
            if (end != TextView::npos) {
                return {end + closing.size() - at, Kind::Whole};
            }
        }
        if (!closings_->closedLater(text, at, tag->name)) {
            return {tag->length, Kind::Whole};
        }
        open_.push_back({tag->name, Text(text.substr(at, tag->length))});
        seamLength_ += forumLength(open_.back().opening) + closingTag(tag->name).size();
        return {tag->length, Kind::Opening};
    }

  private:
    // Where the closing tag of a link or an image stands in the text (a line) from `from` on.
    // The last answer for the same text and name is reused while it lies ahead, so a line full
    // of opening tags without their closing one is searched once.
    std::size_t closingAfter(TextView text, std::size_t from, TextView name, TextView closing) {
        for (Search& search : searches_) {
            if (search.text == text.data() && search.name == name &&
                (search.found == TextView::npos || search.found >= from)) {
                return search.found;
            }
        }
        const std::size_t found = text.find(closing, from);
        std::erase_if(searches_, [&](const Search& search) { return search.name == name; });
        searches_.push_back({text.data(), name, found});
        return found;
    }

    // The latest tag of the name is closed; a closing tag without one closes nothing.
    void close(TextView name) {
        const auto found = std::find_if(open_.rbegin(), open_.rend(),
                                        [&](const OpenTag& tag) { return tag.name == name; });
        if (found != open_.rend()) {
            seamLength_ -= forumLength(found->opening) + closingTag(name).size();
            open_.erase(std::next(found).base());
        }
    }

    struct OpenTag {
        TextView name;
        Text opening;
    };
    struct Search {
        const char32_t* text;
        TextView name;
        std::size_t found;
    };
    const TagSyntax* syntax_;
    const LastClosings* closings_;
    std::size_t longestSeam_;
    std::size_t seamLength_ = 0; // of the seam of the open tags
    std::vector<OpenTag> open_;
    std::vector<Search> searches_;
};

// The line's stretches: runs of characters, which may be cut anywhere, and tags, links and
// images, which may not. A cut never goes right after an opening tag or right before a
// closing one, which would leave the tag empty at the end of a part.
std::vector<Stretch> stretchesOf(const TagSyntax* syntax, const LastClosings& closings,
                                 std::size_t longestSeam, TextView line, const Seam& before) {
    OpenTags open(syntax, closings, longestSeam);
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
    const LastClosings closings(syntax, post);
    // A seam that would take more than half a part carries nothing: only a post nesting its
    // tags that deep, which no conversion writes, loses their balance at a cut.
    const std::size_t longestSeam = limit / 2;
    SplitRules rules;
    rules.limit = limit;
    rules.length = forumLength;
    rules.heading = [noun = row.partNoun](std::size_t part, std::size_t parts) {
        return Text(noun) + U" " + decimal(part) + U"/" + decimal(parts) + U"\r\n";
    };
    rules.seamAfter = [open = OpenTags(syntax, closings, longestSeam)](TextView line) mutable {
        open.read(line);
        return open.seam();
    };
    rules.cutBefore = [syntax](TextView line) {
        return sectionCutQuality(contentOf(syntax, line));
    };
    rules.continuation = [](TextView) { return Text(); };
    rules.stretches = [&](TextView line, const Seam& before) {
        return stretchesOf(syntax, closings, longestSeam, line, before);
    };
    return splitIntoParts(post, rules);
}

} // namespace tarvolin::convert
