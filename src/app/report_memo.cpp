/*
 * Extends the plain text editor so that a drag from outside is accepted only as a copy and, rather
 * than being inserted at the drop point, becomes a textDropped or fileDropped signal. A drag of
 * text within the memo still goes through the editor's own handling. The context menu is the
 * editor's standard one plus two entries that only emit signals.
 */
#include "report_memo.hpp"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

namespace tarvolin::app {

namespace {

// The first address of the drop that names a local file; empty when there is none.
QString firstLocalFile(const QMimeData& data) {
    // Remote addresses are skipped; only the first local file in the drop counts.
    for (const QUrl& address : data.urls()) {
        if (address.isLocalFile()) {
            return address.toLocalFile();
        }
    }
    return {};
}

bool bringsText(const QMimeData* data) {
    return data != nullptr && (data->hasText() || !firstLocalFile(*data).isEmpty());
}

// A drop only ever copies: accepting a move would let the source, a file manager say,
// delete what was dropped.
void acceptAsCopy(QDropEvent& event) {
    if (!bringsText(event.mimeData()) || !event.possibleActions().testFlag(Qt::CopyAction)) {
        event.ignore();
        return;
    }
    event.setDropAction(Qt::CopyAction);
    event.accept();
}

} // namespace

ReportMemo::ReportMemo(QWidget* parent) : QPlainTextEdit(parent) {}

QMenu* ReportMemo::createContextMenu() {
    QMenu* menu = createStandardContextMenu();
    menu->addSeparator();
    QAction* title = menu->addAction(QStringLiteral("Thread-Titel kopieren"), this,
                                     &ReportMemo::threadTitleRequested);
    title->setEnabled(threadTitleAvailable_);
    menu->addAction(QStringLiteral("Vorschau"), this, &ReportMemo::previewRequested);
    return menu;
}

void ReportMemo::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createContextMenu();
    // The menu deletes itself when closed, so popup can return at once without the menu being
    // leaked.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

bool ReportMemo::isOwnDrag(const QDropEvent& event) const {
    // A drag of the memo's own selection may report either the memo or its viewport as source, and
    // both go to the editor so it can move the text.
    return event.source() == this || event.source() == viewport();
}

void ReportMemo::dragEnterEvent(QDragEnterEvent* event) {
    if (isOwnDrag(*event)) {
        QPlainTextEdit::dragEnterEvent(event);
        return;
    }
    acceptAsCopy(*event);
}

void ReportMemo::dragMoveEvent(QDragMoveEvent* event) {
    if (isOwnDrag(*event)) {
        QPlainTextEdit::dragMoveEvent(event);
        return;
    }
    acceptAsCopy(*event);
}

void ReportMemo::dropEvent(QDropEvent* event) {
    if (isOwnDrag(*event)) {
        QPlainTextEdit::dropEvent(event);
        return;
    }
    acceptAsCopy(*event);
    // acceptAsCopy ignores a drop that brings no text or offers no copy action; such a drop emits
    // nothing.
    if (!event->isAccepted()) {
        return;
    }
    const QString localFile = firstLocalFile(*event->mimeData());
    if (localFile.isEmpty()) {
        emit textDropped(event->mimeData()->text());
    } else {
        emit fileDropped(localFile);
    }
}

} // namespace tarvolin::app
