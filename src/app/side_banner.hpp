#pragma once

#include <QString>
#include <QWidget>

namespace tarvolin::app {

// The strip at the window's left edge: a gradient from black to blue with the program's
// title in white bold, reading upwards. A click on it opens the about box.
class SideBanner : public QWidget {
    Q_OBJECT

  public:
    SideBanner(QString title, QWidget* parent = nullptr);

    const QString& title() const { return title_; }

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QFont titleFont() const;

    QString title_;
};

} // namespace tarvolin::app
