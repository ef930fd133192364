#pragma once

#include "colour_source.hpp"
#include "options.hpp"

#include <string>
#include <vector>

namespace tarvolin::convert {

struct ConversionResult {
    std::u32string post; // the finished post, "\r\n" line ends
    // The post as the messages it is sent in: the post itself, or for Discord, when it is
    // longer than one message, its parts headed "(1/3)" ..., and for a forum post longer
    // than the "Zeichenlimit" its parts headed "Teil 1/3" ..., each to be sent on its own.
    std::vector<std::u32string> messages;
    // "15.825 Zeichen, davon 6.191 Formatierung (39 %)", or for Discord "3 Nachrichten,
    // 4.812 Zeichen" (see post_count.hpp).
    std::u32string countLine;
    // For a post over the "Zeichenlimit": what would make it fit one part (fit_suggestions.hpp),
    // for the surfaces to show after their own log lines; empty otherwise.
    std::u32string fitSuggestion;
    std::vector<std::u32string> log; // log lines of this run, in order
    std::u32string firstRound;       // first-round buffer as the join found it
    std::u32string lastRound;        // last-round buffer as the join found it
    bool singleRound = false;        // the report holds no firing round
    std::u32string threadTitle;      // the sides and their losses; empty without fleet headings
};

// One conversion run: turns a pasted report (with "\r\n" line ends) into a post.
// Never fails; text that is not a report still comes out wrapped. A "Zeichenlimit" below the
// smallest is refused in the log and counts as none.
ConversionResult convertReport(std::u32string input, const Options& options,
                               const ColourSource& colours);

} // namespace tarvolin::convert
