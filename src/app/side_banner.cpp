#include "side_banner.hpp"

#include <QMouseEvent>
#include <QPainter>

namespace tarvolin::app {

namespace {

constexpr int gradientSteps = 200;
constexpr int titleHeight = 27;  // character height of the title in pixels
constexpr int titleLeft = 1;     // the title's first letter stands at this point,
constexpr int titleBottom = 225; // and the title runs upwards from it
constexpr int titleTopMargin = 8;
constexpr int sunkenDepth = 2;

// Black at the top, blue at the bottom, in even bands.
void paintGradient(QPainter& painter, const QRect& area) {
    for (int step = 0; step < gradientSteps; ++step) {
        const int top = area.height() * step / gradientSteps;
        const int bottom = area.height() * (step + 1) / gradientSteps;
        const int blue = 255 * step / (gradientSteps - 1);
        painter.fillRect(QRect(0, top, area.width(), bottom - top), QColor(0, 0, blue));
    }
}

} // namespace

SideBanner::SideBanner(QString title, QWidget* parent) : QWidget(parent), title_(std::move(title)) {
    setCursor(Qt::PointingHandCursor);
}

// The title font is bold and as tall as designed, unless the system's sans font is so wide
// that the title would not fit between the top and its starting point; then it shrinks.
QFont SideBanner::titleFont() const {
    QFont font = this->font();
    font.setBold(true);
    for (int size = titleHeight; size > 8; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(title_) <= titleBottom - titleTopMargin) {
            break;
        }
    }
    return font;
}

void SideBanner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintGradient(painter, rect());
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(titleFont());
    const int ascent = painter.fontMetrics().ascent();
    painter.translate(titleLeft, titleBottom);
    painter.rotate(-90);
    // A dark copy above and to the left makes the light title look pressed into the strip.
    painter.setPen(Qt::black);
    painter.drawText(-sunkenDepth, ascent - sunkenDepth, title_);
    painter.setPen(Qt::white);
    painter.drawText(0, ascent, title_);
}

void SideBanner::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

} // namespace tarvolin::app
