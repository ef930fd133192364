/*
 * A read-only line edit leaves only the arrows to change the value.
 */
#include "arrow_spin_box.hpp"

#include <QLineEdit>

namespace tarvolin::app {

ArrowSpinBox::ArrowSpinBox(QWidget* parent) : QSpinBox(parent) {
    lineEdit()->setReadOnly(true);
    setAlignment(Qt::AlignRight);
}

} // namespace tarvolin::app
