#pragma once

// A title for the forum thread of a report: "<attackers> vs. <defenders> (<units lost> Units)",
// short enough for a forum's subject line.

#include "balance.hpp"
#include "text.hpp"

namespace tarvolin::convert {

// The players' names come from the report's fleet headings, each once, in the order of their
// first heading; a side whose headings name no one is "Unbekannt". The units part is left out
// when the report states neither side's losses. Empty when the report has no fleet heading.
//
// The title has at most `limit` characters as forums count them (UTF-16 code units). When the
// full title is longer, each side shows its first name and " +K" for its K further names.
// While that is too long, one character at a time is cut off the name that is longer at that
// moment (the attackers' on a tie), the cut name ending in "…": the longer name shrinks until
// it is no longer than the other, then both shrink in turn. A name keeps its first character;
// when both are down to it and the title is still too long, the units part is left out and the
// names are cut again from the start, and only when that too is not enough may they lose their
// first character, down to "…" alone. A character is cut with the marks that belong to it,
// and never so that a blank stands before the "…". A title that still does not fit, which
// takes a limit below minimumTitleLimit, comes out as short as it gets.
Text threadTitle(TextView report, const BattleFigures& figures, int limit);

} // namespace tarvolin::convert
