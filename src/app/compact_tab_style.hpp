#pragma once

#include <QProxyStyle>

namespace tarvolin::app {

// The platform's tab style with less room beside each caption, so that the five tabs of the
// options panel fit its width without scroll arrows.
class CompactTabStyle : public QProxyStyle {
    Q_OBJECT

  public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

} // namespace tarvolin::app
