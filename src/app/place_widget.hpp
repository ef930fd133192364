#pragma once

#include <QPushButton>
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

// A push button at a fixed place. Outside a dialog a button takes Enter only as an
// auto-default button, so every button of the window is one.
inline QPushButton* placeButton(QWidget* parent, const QString& name, const QRect& geometry,
                                const QString& caption) {
    auto* button = placeWidget<QPushButton>(parent, name, geometry, caption);
    button->setAutoDefault(true);
    return button;
}

} // namespace tarvolin::app
