#pragma once

#include <string_view>

namespace tarvolin::convert {

// What "Einfügen" makes of a pasted text.
enum class PastedText {
    Report,          // a fresh combat report
    ConvertedReport, // a report that already carries markup
    NoReport,        // at least one of the report's markers is missing
};

// A combat report holds "Flotten st", "gegenüber", "Angreifer" and "Verteidiger" (exact,
// case-sensitive); one that also holds "[" or "]" was converted before.
PastedText identifyPastedText(std::u32string_view text);

} // namespace tarvolin::convert
