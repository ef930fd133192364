#pragma once

#include <QSpinBox>

namespace tarvolin::app {

// A number box that changes only by its arrows (or the arrow keys); typing is refused, so
// it never holds a number outside its range, not even for a moment.
class ArrowSpinBox : public QSpinBox {
    Q_OBJECT

  public:
    explicit ArrowSpinBox(QWidget* parent = nullptr);
};

} // namespace tarvolin::app
