/*
 * Builds the status line and next-piece button captions for handing a post out piece by piece,
 * taking the nouns from the chosen format's markup row.
 */
#include "hand_out.hpp"

#include "markup.hpp"

namespace tarvolin::convert {

HandOutCaptions handOutCaptions(MarkupFormat format, std::size_t handedOut, std::size_t count) {
    const Markup& markup = markupOf(format);
    const Text fraction = decimal(handedOut) + U"/" + decimal(count);
    HandOutCaptions captions;
    captions.onClipboard = Text(markup.partNoun) + U" " + fraction + U" in der Zwischenablage";
    // With handedOut 2 and count 3 a piece is left, so the button offers piece 3/3. With 3 of 3 it
    // reports the last piece as copied instead.
    captions.nextLeft = handedOut < count;
    captions.nextButton =
        captions.nextLeft
            ? Text(markup.nextPiece) + U" (" + decimal(handedOut + 1) + U"/" + decimal(count) + U")"
            : Text(markup.partNoun) + U" " + fraction + U" kopiert";
    return captions;
}

} // namespace tarvolin::convert
