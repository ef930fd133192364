#pragma once

#include <QDialog>

namespace tarvolin::app {

// "Tarvolin - Info": the program's name, version and purpose, and who makes it.
class AboutBox : public QDialog {
    Q_OBJECT

  public:
    explicit AboutBox(QWidget* parent = nullptr);
};

} // namespace tarvolin::app
