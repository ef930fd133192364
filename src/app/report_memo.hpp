#pragma once

#include <QPlainTextEdit>

class QMenu;
class QMimeData;

namespace tarvolin::app {

// The report memo: a plain text box whose context menu also offers "Thread-Titel kopieren"
// and "Vorschau", and which hands text or a text file dropped from outside to the window
// instead of inserting it at the drop point. Moving a selection within the memo by dragging
// stays the editor's own.
class ReportMemo : public QPlainTextEdit {
    Q_OBJECT

  public:
    explicit ReportMemo(QWidget* parent = nullptr);

    // Whether "Thread-Titel kopieren" can be chosen: only while the memo holds the post of
    // a conversion that found a title.
    void setThreadTitleAvailable(bool available) { threadTitleAvailable_ = available; }

  signals:
    void previewRequested();
    void threadTitleRequested();
    void textDropped(const QString& text);
    // The first local file of a drop; reading it is the receiver's task.
    void fileDropped(const QString& localPath);

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // The editor's standard context menu with "Thread-Titel kopieren" and "Vorschau" at its
    // end; the caller owns it.
    QMenu* createContextMenu();
    bool isOwnDrag(const QDropEvent& event) const;

    bool threadTitleAvailable_ = false;
};

} // namespace tarvolin::app
