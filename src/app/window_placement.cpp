/*
 * Chooses a frame for a second window next to a first one on the same screen. Each of the four
 * helpers cuts out the strip on one side of the first window. It shrinks the wanted size to the
 * room there and slides the strip along the other axis with clampedStart so that it stays on
 * screen. besideWindow keeps the strip with the largest area that still meets the least size. When
 * no strip qualifies, it falls back to the wanted size pushed against the screen's right edge.
 */
#include "window_placement.hpp"

#include <algorithm>
#include <array>

namespace tarvolin::app {

namespace {

// Keeps a span of the given length inside [low, high], starting at `start` where it can.
int clampedStart(int start, int length, int low, int high) {
    // high is inclusive, so the last start that fits is high - length + 1. For example, start 900,
    // length 300 and high 1079 give 780. When the span is longer than the range, low wins.
    return std::max(low, std::min(start, high - length + 1));
}

// The room to the right of the first window, with the second window's place in it.
QRect onTheRight(const QRect& first, const QSize& wanted, const QRect& screen) {
    // The width is the gap between the first window's right edge and the screen's. It becomes zero
    // or negative when the first window reaches the edge, and such a strip never beats the empty
    // best.
    const int width = std::min(wanted.width(), screen.right() - first.right());
    const int height = std::min(wanted.height(), screen.height());
    return {first.right() + 1, clampedStart(first.top(), height, screen.top(), screen.bottom()),
            width, height};
}

QRect onTheLeft(const QRect& first, const QSize& wanted, const QRect& screen) {
    // Mirrors onTheRight: the strip ends just left of first.left() and is as wide as the room to
    // the screen's left edge allows.
    const int width = std::min(wanted.width(), first.left() - screen.left());
    const int height = std::min(wanted.height(), screen.height());
    return {first.left() - width, clampedStart(first.top(), height, screen.top(), screen.bottom()),
            width, height};
}

QRect below(const QRect& first, const QSize& wanted, const QRect& screen) {
    const int width = std::min(wanted.width(), screen.width());
    const int height = std::min(wanted.height(), screen.bottom() - first.bottom());
    return {clampedStart(first.left(), width, screen.left(), screen.right()), first.bottom() + 1,
            width, height};
}

QRect above(const QRect& first, const QSize& wanted, const QRect& screen) {
    const int width = std::min(wanted.width(), screen.width());
    const int height = std::min(wanted.height(), first.top() - screen.top());
    return {clampedStart(first.left(), width, screen.left(), screen.right()), first.top() - height,
            width, height};
}

int area(const QRect& place) {
    return place.width() * place.height();
}

} // namespace

QRect besideWindow(const QRect& first, const QSize& wanted, const QSize& least,
                   const QRect& screen) {
    const std::array sides = {onTheRight(first, wanted, screen), onTheLeft(first, wanted, screen),
                              below(first, wanted, screen), above(first, wanted, screen)};
    // A default QRect has zero area, so only a side with positive area can replace it.
    QRect best;
    for (const QRect& side : sides) {
        const bool roomEnough = side.width() >= least.width() && side.height() >= least.height();
        if (roomEnough && area(side) > area(best)) {
            best = side;
        }
    }
    if (best.isValid()) {
        return best;
    }
    // Starting from screen.right(), clampedStart gives screen.right() - wanted.width() + 1, so the
    // window ends at the right edge. Its top follows the first window where the height fits.
    return {clampedStart(screen.right(), wanted.width(), screen.left(), screen.right()),
            clampedStart(first.top(), wanted.height(), screen.top(), screen.bottom()),
            wanted.width(), wanted.height()};
}

} // namespace tarvolin::app
