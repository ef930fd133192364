#pragma once

#include <QRect>
#include <QSize>

namespace tarvolin::app {

// Where a second window goes so that it does not cover the first: beside it on the right,
// on the left, below or above, on the side that leaves it the largest area up to the size it
// wants, but no smaller than `least`. Where no side has that much room, it keeps the size it
// wants at the screen's right edge. All rectangles are frames in screen coordinates.
QRect besideWindow(const QRect& first, const QSize& wanted, const QSize& least,
                   const QRect& screen);

} // namespace tarvolin::app
