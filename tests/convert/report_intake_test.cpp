/*
 * Checks how identifyPastedText sorts pasted text. It needs the four words Flotten, gegenüber,
 * Angreifer and Verteidiger in any order, case-sensitive and with the umlaut, to see a report. Any
 * square bracket beside those markers makes it a report already converted. Brackets without the
 * markers, or empty text, give NoReport.
 */
#include "convert/report_intake.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tarvolin::convert {
namespace {

struct IntakeRow {
    std::string name;
    std::u32string text;
    PastedText verdict;
};

// Lets gtest print a failing row by its name instead of dumping the long UTF-32 text.
void PrintTo(const IntakeRow& row, std::ostream* out) {
    *out << row.name;
}

class IdentifyPastedText : public testing::TestWithParam<IntakeRow> {};

TEST_P(IdentifyPastedText, GivesTheVerdictOfTheMarkers) {
    EXPECT_EQ(identifyPastedText(GetParam().text), GetParam().verdict);
}

// Holds all four marker words, so on its own it is a plain report.
const std::u32string markers = U"Folgende Flotten stehen sich gegenüber: Angreifer x Verteidiger y";

INSTANTIATE_TEST_SUITE_P(
    Rows, IdentifyPastedText,
    testing::Values(
        IntakeRow{"AllFourMarkers", markers, PastedText::Report},
        IntakeRow{"MarkersInAnyOrder", U"Verteidiger Angreifer gegenüber Flotten st",
                  PastedText::Report},
        IntakeRow{"OpeningBracket", markers + U" [b]", PastedText::ConvertedReport},
        IntakeRow{"ClosingBracketOnly", U"]" + markers, PastedText::ConvertedReport},
        IntakeRow{"NoVerteidiger", U"Flotten stehen gegenüber Angreifer", PastedText::NoReport},
        IntakeRow{"AngreiferOnlyInLowerCase",
                  U"Folgende Flotten stehen sich gegenüber: angreifer x Verteidiger y",
                  PastedText::NoReport},
        IntakeRow{"GegenueberWithoutUmlaut",
                  U"Folgende Flotten stehen sich gegenuber: Angreifer x Verteidiger y",
                  PastedText::NoReport},
        IntakeRow{"BracketsWithoutMarkers", U"[quote]Hallo[/quote]", PastedText::NoReport},
        IntakeRow{"Empty", U"", PastedText::NoReport}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tarvolin::convert
