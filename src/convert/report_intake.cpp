/*
 * Sorts a pasted text into a fresh report, an already converted report or no report. All four
 * markers must occur, in any order, and then any square bracket marks the report as converted.
 */
#include "report_intake.hpp"

#include <array>

namespace tarvolin::convert {

namespace {

constexpr std::array<std::u32string_view, 4> reportMarkers{U"Flotten st", U"gegenüber",
                                                           U"Angreifer", U"Verteidiger"};

// Returns false at the first marker that is missing, so an empty text is never a report.
bool holdsEveryReportMarker(std::u32string_view text) {
    for (const auto marker : reportMarkers) {
        if (text.find(marker) == std::u32string_view::npos) {
            return false;
        }
    }
    return true;
}

} // namespace

PastedText identifyPastedText(std::u32string_view text) {
    if (!holdsEveryReportMarker(text)) {
        return PastedText::NoReport;
    }
    if (text.find_first_of(U"[]") != std::u32string_view::npos) {
        return PastedText::ConvertedReport;
    }
    return PastedText::Report;
}

} // namespace tarvolin::convert
