/*
 * Checks that Qt's own dialogs and the memo's context menu show German texts, and that the main
 * window and the about box show the program's built-in icon. buttonTexts collects a dialog's
 * push-button captions for comparison and failure messages. The menu test pops the memo's context
 * menu with a synthetic right-click event and reads its entries from a zero-delay timer, because
 * the menu runs its own event loop while it is shown.
 */
#include "window_fixture.hpp"

#include "app/about_box.hpp"
#include "app/program_setup.hpp"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace tarvolin::app::test {
namespace {

QStringList buttonTexts(const QWidget& dialog) {
    QStringList texts;
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
        texts << button->text();
    }
    return texts;
}

// Qt's own dialogs speak German beside the program's German texts, whatever the system's
// language (the tests run under C.UTF-8).
TEST(GermanQtTexts, ColourDialogIsGerman) {
    // A default colour dialog, with no parent or initial colour.
    QColorDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Farbauswahl");
    EXPECT_TRUE(buttonTexts(dialog).contains("Abbrechen"))
        << buttonTexts(dialog).join(", ").toStdString();
}

using GermanWindowTexts = WindowTest;

// The menu a right click on the memo pops up, read while it is shown.
TEST_F(GermanWindowTexts, MemoContextMenuIsGerman) {
    openActiveWindow();
    memo()->setPlainText("Text");
    QStringList entries;
    // The timer fires inside the menu's own event loop, so the popup is open when the entries are
    // read; closing it lets the event returned by sendEvent finish.
    QTimer::singleShot(0, [&entries] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // An ASSERT inside the lambda only leaves the lambda; the isEmpty check below then fails
        // the test.
        ASSERT_NE(menu, nullptr);
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                entries << action->text().section(u'\t', 0, 0); // without the shortcut
            }
        }
        menu->close();
    });
    // The centre of the viewport, sent both as local and as global position.
    const QPoint inside = memo()->viewport()->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside,
                            memo()->viewport()->mapToGlobal(inside));
    QApplication::sendEvent(memo()->viewport(), &event);
    processEvents();
    ASSERT_FALSE(entries.isEmpty());
    EXPECT_TRUE(entries.contains("&Rückgängig")) << entries.join(", ").toStdString();
    EXPECT_TRUE(entries.contains("Alles auswählen")) << entries.join(", ").toStdString();
    // The last entry is the program's own, added after Qt's standard ones.
    EXPECT_EQ(entries.last(), "Vorschau");
}

TEST_F(GermanWindowTexts, WindowAndAboutBoxShowTheProgramIcon) {
    MainWindow& shown = openWindow();
    // Compared as 48 by 48 images, pixel for pixel.
    const QImage icon = programIcon().pixmap(48, 48).toImage();
    ASSERT_FALSE(icon.isNull()) << "the icon is built into the program";
    EXPECT_EQ(shown.windowIcon().pixmap(48, 48).toImage(), icon);
    AboutBox about(&shown);
    // Found by its object name; a null result fails before the pixmap is read.
    const QLabel* shownIcon = about.findChild<QLabel*>("ProgramIcon");
    ASSERT_NE(shownIcon, nullptr);
    EXPECT_EQ(shownIcon->pixmap().toImage(), icon);
}

} // namespace
} // namespace tarvolin::app::test
