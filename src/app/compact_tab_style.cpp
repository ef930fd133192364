/*
 * Gives each tab in a tab bar a fixed 10 pixels of horizontal room around its caption.
 */
#include "compact_tab_style.hpp"

namespace tarvolin::app {

namespace {

constexpr int tabCaptionSpace = 10;

} // namespace

int CompactTabStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                 const QWidget* widget) const {
    if (metric == PM_TabBarTabHSpace) {
        return tabCaptionSpace;
    }
    // Every other metric keeps the base style's value, computed with the same option and widget.
    return QProxyStyle::pixelMetric(metric, option, widget);
}

} // namespace tarvolin::app
