#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

#include <utility>

namespace tarvolin::app {

// Creates a child control with its object name at a fixed place of its parent.
template <typename Widget, typename... Args>
Widget* placeWidget(QWidget* parent, const QString& name, const QRect& geometry, Args&&... args) {
    auto* widget = new Widget(std::forward<Args>(args)..., parent);
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

} // namespace tarvolin::app
