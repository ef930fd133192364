#pragma once

// How each markup format writes the markup a post carries: one row per format. The stages
// and the post preview ask the row of the chosen format; none of them writes a tag itself,
// so a new format is a new row, plus a case in a stage only where its rule truly differs.

#include "bbcode_tags.hpp"
#include "options.hpp"
#include "text.hpp"

#include <cstddef>

#include <vector>

namespace tarvolin::convert {

struct TagPair {
    Text open;
    Text close;
};

// The markup language a post of the format is written in, for its preview.
enum class PostLanguage { PlainText, Bbcode, DiscordMarkdown };

struct Markup {
    PostLanguage language;
    // The tags the format writes, which are what a forum counts as formatting and what a
    // cut between two parts closes and reopens; none for a format without tags.
    const TagSyntax* tags;
    // What one piece of a post in several is called, and several: "Teil", "Teile".
    TextView partNoun;
    TextView partsNoun;
    // The button that hands out the next piece: "Nächste Nachricht", "Nächster Teil".
    TextView nextPiece;
    // Whether the format colours at all; without colours no colour is ever looked up.
    bool hasColours;
    // Whether label mode writes a side's label after the "(" of its heading.
    bool hasSideLabels;
    // Bold on its own, for the formats that emphasise without colours too; empty where bold
    // only ever stands inside a colour.
    TextView plainBold;
    // Whether the marks take the forums' wording: "Sofort Vernichtet" for a fleet destroyed
    // without a round fired, the moon sentence in fixed words. Otherwise the report's words
    // stay, as Messenger writes them.
    bool rewordsMarks;
    // The tags that give a text the colour value; both empty for an empty value.
    TagPair (*colour)(TextView value);
    // The same with the text in bold; bold never stands without a colour.
    TagPair (*emphasisedColour)(TextView value);
    // The tags that give a second text the colour of a text already coloured (its opening
    // tag reused); both empty when that text carries none.
    TagPair (*sameColourAs)(TextView coloured);
    // The side marker that shows smiley number N of the image server at the base address.
    Text (*smiley)(int number, TextView baseAddress);
    // A link to the address.
    Text (*link)(TextView address);
    // A line in small type, as the footer stands.
    Text (*smallText)(TextView text);
    // The whole post aligned to the side (its entry text "left", "center", "right").
    Text (*aligned)(TextView post, TextView side);
    // The whole post as a quote.
    Text (*quoted)(TextView post);
    // The coloured report (joined and balance) in what shows its colours; the forums colour
    // in place.
    Text (*colouredBody)(TextView body);
    // The report as the stages get it, with what it brings along unable to become markup.
    Text (*safeReport)(TextView report, bool coloured);
    // The joined report and balance made safe where the stages cannot see it: line starts,
    // pings, the end of a code block.
    Text (*safeBody)(TextView body, bool coloured);
    // The finished post as the messages it is sent in, in order. `limit` is the user's
    // "Zeichenlimit" (0: none); a format with a limit of its own keeps its own.
    std::vector<Text> (*messages)(const Markup& row, TextView post, std::size_t limit);
};

const Markup& markupOf(MarkupFormat format);

} // namespace tarvolin::convert
