/*
 * Maps a paste verdict to the German text shown for it.
 */
#include "session/report_verdict.hpp"

namespace tarvolin::session {

std::u32string_view verdictText(convert::PastedText verdict) {
    switch (verdict) {
    case convert::PastedText::Report:
        return U"KB identifiziert";
    case convert::PastedText::ConvertedReport:
        return U"KB schon einmal konvertiert!";
    case convert::PastedText::NoReport:
        // NoReport leaves the switch, and so does any value outside the three enumerators; both
        // end at "Kein KB!".
        break;
    }
    return U"Kein KB!";
}

} // namespace tarvolin::session
