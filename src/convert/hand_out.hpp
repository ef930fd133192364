#pragma once

// What a surface says while it hands a post out piece by piece: "Bearbeiten & Kopieren"
// puts the first piece on the clipboard, a button beside it each next one. The words come
// from the format's markup row, so every surface says the same.

#include "options.hpp"
#include "text.hpp"

#include <cstddef>

namespace tarvolin::convert {

struct HandOutCaptions {
    Text onClipboard; // the status line: "Nachricht 2/3 in der Zwischenablage"
    // The button: "Nächste Nachricht (3/3)"; after the last piece "Nachricht 3/3 kopiert".
    Text nextButton;
    bool nextLeft = false; // whether a piece is left to hand out
};

// The captions once piece `handedOut` (counted from 1) of `count` is on the clipboard.
HandOutCaptions handOutCaptions(MarkupFormat format, std::size_t handedOut, std::size_t count);

} // namespace tarvolin::convert
