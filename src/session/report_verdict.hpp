#pragma once

#include "convert/report_intake.hpp"

#include <string_view>

namespace tarvolin::session {

// What the window's caption and the page say of a pasted text: "KB identifiziert",
// "KB schon einmal konvertiert!" or "Kein KB!".
std::u32string_view verdictText(convert::PastedText verdict);

} // namespace tarvolin::session
