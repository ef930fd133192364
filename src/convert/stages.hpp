#pragma once

// The stages of a conversion run, in the order the run calls them. Each takes a round
// buffer's text and returns it rewritten; none can fail.

#include "colour_source.hpp"
#include "options.hpp"
#include "text.hpp"

namespace tarvolin::convert {

// round_extraction.cpp
struct Rounds {
    Text first;
    Text last;
    bool singleRound = false;
};
Rounds extractRounds(TextView report);
Text joinRounds(const Rounds& rounds, TextView report, const Options& options);

// coordinates.cpp
Text rewriteCoordinatesFirstRound(Text buffer, const Options& options);
Text rewriteCoordinatesLastRound(Text buffer, const Options& options);

// tech_lines.cpp
Text removeTechLines(Text buffer);
Text breakAfterHullValues(Text buffer);

// structure_rows.cpp
Text removeStructureRowsFirstRound(Text buffer);
Text removeStructureRowsLastRound(Text buffer);

// result_lines.cpp
Text rewriteResultLines(Text buffer, const Options& options, const ColourSource& colours);

// fleet_tables.cpp
Text layOutFleetTables(Text buffer, const Options& options, const ColourSource& colours);
Text breakTypeRows(Text buffer);

// destruction_lines.cpp
Text markDestruction(Text buffer, bool firstRound, bool singleRound, const Options& options,
                     const ColourSource& colours);
Text rewriteMoonSentence(Text buffer, const Options& options, const ColourSource& colours);

// post_assembly.cpp
// The balance, when not empty, follows the joined report as its own paragraph.
Text assemblePost(TextView joined, const Options& options, TextView balance = {});
Text removeSurplusEmptyLines(Text text);

} // namespace tarvolin::convert
