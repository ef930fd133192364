/*
 * Checks besideWindow, which places a second window next to a first one on a screen. The second
 * window wants 640x480 but may shrink to 320x240. Each table row gives the first window, the
 * screen and the expected rectangle.
 */
#include "app/window_placement.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tarvolin::app {
namespace {

struct PlacementRow {
    std::string name;
    QRect first;
    QRect screen;
    QRect expected;
};

const QSize wanted{640, 480};
const QSize least{320, 240};
const QRect wideScreen{0, 0, 1280, 900};

TEST(BesideWindow, TakesTheSideWithTheMostRoom) {
    const std::vector<PlacementRow> rows = {
        {"right, where it fits whole", {100, 100, 534, 332}, wideScreen, {634, 100, 640, 480}},
        {"left, the window standing at the right",
         {700, 100, 534, 332},
         wideScreen,
         {60, 100, 640, 480}},
        {"below, lower than wanted, beside a wide centred window",
         {196, 284, 887, 332},
         wideScreen,
         {196, 616, 640, 284}},
        {"right, moved up to stay on the screen",
         {0, 500, 400, 200},
         wideScreen,
         {400, 420, 640, 480}},
        {"right, narrower than wanted", {0, 0, 534, 332}, {0, 0, 900, 600}, {534, 0, 366, 480}},
        {"nowhere room enough: at the screen's right edge",
         {133, 134, 534, 332},
         {0, 0, 800, 600},
         {160, 120, 640, 480}},
    };
    for (const PlacementRow& row : rows) {
        // Example "below": the first window's bottom is 284+332=616. That leaves 900-616=284 rows,
        // less than the wanted 480 but at least 240, so the window is 640x284 at y 616.
        const QRect place = besideWindow(row.first, wanted, least, row.screen);
        // The actual rectangle is printed because QRect has no printer of its own here.
        EXPECT_EQ(place, row.expected) << row.name << ": " << place.x() << "," << place.y() << " "
                                       << place.width() << "x" << place.height();
    }
}

} // namespace
} // namespace tarvolin::app
