/*
 * Tests keyboard shortcuts and drag-and-drop on the main window. Ctrl+Return or keypad Enter
 * converts and copies the report wherever the focus is, and Ctrl+Shift+V pastes from the clipboard
 * in the same way. A drop onto the memo, as text or as a local file, takes the same path as
 * Einfügen: it fills the memo, writes the log and sets the caption suffix. Unlike pasting, it
 * leaves the clipboard untouched and is accepted only as a copy. Unreadable, oversized and
 * non-text drops are refused or reported through the fixture's errors list, and the memo, log and
 * caption stay as they were.
 */
#include "window_fixture.hpp"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace tarvolin::app::test {
namespace {

using test::PrintTo;

// A one-round report from the fixture folder, which the window recognises as a report.
const QString report = fixtureReport("one_round_tabs_attacker_wins_grouped.txt");
const QString pasted = QStringLiteral("Einfügen aus Zwischenablage");
// Put on the clipboard before each drop, to show that a drop never replaces what the clipboard
// holds.
const QString clipboardKeeps = QStringLiteral("was vorher in der Zwischenablage stand");

class ShortcutsAndDrops : public WindowTest {
  protected:
    QString writeFile(const QString& name, const QByteArray& bytes) const {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Sends a drop onto the memo's text area, where a drop from another program arrives.
    // Shift held proposes a move, as a file manager does. Returns whether the memo took the
    // drop and the action it chose.
    std::pair<bool, Qt::DropAction>
    drop(const QMimeData& data, Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction) const {
        // The viewport, not the memo widget itself, receives drag events in a scroll area.
        const QPointF where = memo()->viewport()->rect().center();
        // The enter event and the drop event carry the same data, actions and modifiers, so their
        // acceptance and chosen action can be compared.
        QDragEnterEvent enter(where.toPoint(), offered, &data, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(memo()->viewport(), &enter);
        QDropEvent dropped(where, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
        // With Shift held, Qt proposes a move whenever one is offered and a copy otherwise, so
        // each drop really tests that the memo overrides a proposed move.
        EXPECT_EQ(dropped.proposedAction(),
                  offered.testFlag(Qt::MoveAction) ? Qt::MoveAction : Qt::CopyAction);
        QApplication::sendEvent(memo()->viewport(), &dropped);
        EXPECT_EQ(enter.isAccepted(), dropped.isAccepted()) << "the drag shows what the drop does";
        EXPECT_EQ(enter.dropAction(), dropped.dropAction());
        return {dropped.isAccepted(), dropped.dropAction()};
    }
    // Returned through unique_ptr because QMimeData is a QObject and cannot be copied.
    static std::unique_ptr<QMimeData> textData(const QString& text) {
        auto data = std::make_unique<QMimeData>();
        data->setText(text);
        return data;
    }
    static std::unique_ptr<QMimeData> fileData(const QString& path) {
        auto data = std::make_unique<QMimeData>();
        data->setUrls({QUrl::fromLocalFile(path)});
        return data;
    }
};

TEST_F(ShortcutsAndDrops, ButtonTooltipsNameTheShortcutsAndCaptionsStay) {
    openWindow();
    EXPECT_EQ(control<QPushButton>(ui::convertButton)->toolTip(),
              "Bearbeiten & Kopieren (Strg+Eingabe)");
    EXPECT_EQ(control<QPushButton>(ui::pasteButton)->toolTip(), "Einfügen (Strg+Umschalt+V)");
    // & marks the mnemonic letter and && shows a literal ampersand, so the captions keep their
    // mnemonics while the shortcuts appear only in the tooltips.
    EXPECT_EQ(control<QPushButton>(ui::convertButton)->text(), "&Bearbeiten && Kopieren");
    EXPECT_EQ(control<QPushButton>(ui::pasteButton)->text(), "&Einfügen");
}

struct ConvertKeyRow {
    std::string name;
    Qt::Key key;
    const char* focus;
};

class ConvertKey : public ShortcutsAndDrops, public testing::WithParamInterface<ConvertKeyRow> {};

TEST_P(ConvertKey, CtrlReturnConvertsWhereverTheFocusIs) {
    // Show=1 opens the wide window, and autoupdate=0 keeps update-check lines out of the log
    // count.
    writeSettings("[Optionen]\r\nShow=1\r\nautoupdate=0\r\n");
    MainWindow& shown = openActiveWindow();
    putOnClipboard(report);
    click(ui::pasteButton);
    const qsizetype logBefore = shown.logLines().size();
    auto* focus = control<QWidget>(GetParam().focus);
    focus->setFocus();
    ASSERT_TRUE(focus->hasFocus());

    // The shortcut must win even where Return has a meaning of its own, such as a new line in the
    // memo or pressing a focused button.
    QTest::keyClick(focus, GetParam().key, Qt::ControlModifier);

    EXPECT_GT(shown.logLines().size(), logBefore);
    // Conversion appends the signature line, copies the result to the clipboard and fills the
    // first-round buffer.
    EXPECT_TRUE(memo()->toPlainText().contains("Bearbeitet mit Tarvolin"));
    EXPECT_EQ(clipboardText(), memo()->toPlainText());
    EXPECT_FALSE(shown.firstRoundBuffer().isEmpty());
}

// The lambda names each instance after its row, so a failure shows which key and focus target
// broke.
INSTANTIATE_TEST_SUITE_P(
    Rows, ConvertKey,
    testing::Values(ConvertKeyRow{"ReturnInTheMemo", Qt::Key_Return, ui::reportMemo},
                    ConvertKeyRow{"KeypadEnterInTheMemo", Qt::Key_Enter, ui::reportMemo},
                    ConvertKeyRow{"ReturnInTheLinkEdit", Qt::Key_Return, ui::reportLinkEdit},
                    ConvertKeyRow{"ReturnOnTheDeleteButton", Qt::Key_Return, ui::deleteButton},
                    ConvertKeyRow{"ReturnInTheOptions", Qt::Key_Return, ui::shorteningTextEdit}),
    [](const auto& info) { return info.param.name; });

TEST_F(ShortcutsAndDrops, CtrlShiftVPastesWhereverTheFocusIs) {
    MainWindow& shown = openActiveWindow();
    putOnClipboard(report);
    control<QLineEdit>(ui::reportLinkEdit)->setFocus();

    QTest::keyClick(control<QLineEdit>(ui::reportLinkEdit), Qt::Key_V,
                    Qt::ControlModifier | Qt::ShiftModifier);

    EXPECT_EQ(memo()->toPlainText(), report);
    EXPECT_EQ(shown.logLines(), QStringList({pasted, "KB identifiziert.."}));
    EXPECT_EQ(shown.windowTitle(), shown.baseCaption() + " - KB identifiziert");
    // The shortcut goes to the window, not to the focused line edit, which stays empty.
    EXPECT_EQ(control<QLineEdit>(ui::reportLinkEdit)->text(), "");
}

struct DropRow {
    std::string name;
    QByteArray bytes; // the text as a file holds it; dropped as text it is read as UTF-8
    bool asFile;
    QString memo;
    QStringList log;
    QString captionSuffix;
};

class Drop : public ShortcutsAndDrops, public testing::WithParamInterface<DropRow> {};

TEST_P(Drop, GivesTheVerdictOfEinfuegenAndLeavesTheClipboard) {
    MainWindow& shown = openWindow();
    memo()->setPlainText(QStringLiteral("alter Text"));
    putOnClipboard(clipboardKeeps);
    // File rows write the bytes to KB.txt and drop its URL; text rows decode them as UTF-8 and
    // drop the string.
    const auto data = GetParam().asFile ? fileData(writeFile("KB.txt", GetParam().bytes))
                                        : textData(QString::fromUtf8(GetParam().bytes));

    const auto [accepted, action] = drop(*data);

    EXPECT_TRUE(accepted);
    EXPECT_EQ(action, Qt::CopyAction) << "a move would let the source delete what it gave";
    EXPECT_EQ(memo()->toPlainText(), GetParam().memo);
    EXPECT_EQ(shown.logLines(), GetParam().log);
    EXPECT_EQ(shown.windowTitle(), shown.baseCaption() + GetParam().captionSuffix);
    EXPECT_EQ(clipboardText(), clipboardKeeps);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The report's UTF-8 bytes, used by the rows that drop text or a plain file.
const QByteArray reportBytes = report.toUtf8();
// The fixture's letters are all Latin-1, where Windows-1252 agrees with it.
const QByteArray windowsReport = report.toLatin1().replace("\n", "\r\n");

// Every row must end as pasting would. A UTF-8 file, a Windows-1252 file with CRLF endings and a
// file with a byte order mark all read back to the report. Already converted text is taken but
// flagged. Text without a report, or an empty file, leaves the memo empty with the not-identified
// log line.
INSTANTIATE_TEST_SUITE_P(
    Rows, Drop,
    testing::Values(
        DropRow{"ReportAsText",
                reportBytes,
                false,
                report,
                {pasted, "KB identifiziert.."},
                " - KB identifiziert"},
        DropRow{"ReportAsFile",
                reportBytes,
                true,
                report,
                {pasted, "KB identifiziert.."},
                " - KB identifiziert"},
        DropRow{"Windows1252FileWithCrLf",
                windowsReport,
                true,
                report,
                {pasted, "KB identifiziert.."},
                " - KB identifiziert"},
        DropRow{"Utf8FileWithByteOrderMark",
                "\xef\xbb\xbf" + reportBytes,
                true,
                report,
                {pasted, "KB identifiziert.."},
                " - KB identifiziert"},
        DropRow{"ConvertedReportAsText",
                ("[quote]" + report + "[/quote]").toUtf8(),
                false,
                "[quote]" + report + "[/quote]",
                {pasted},
                " - KB schon einmal konvertiert!"},
        DropRow{"ConvertedReportAsFile",
                ("[b]" + report).toUtf8(),
                true,
                "[b]" + report,
                {pasted},
                " - KB schon einmal konvertiert!"},
        DropRow{"NoReportAsText",
                "Hallo",
                false,
                "",
                {pasted, "KB nicht identifiziert!"},
                " - Kein KB!"},
        DropRow{"EmptyFile", "", true, "", {pasted, "KB nicht identifiziert!"}, " - Kein KB!"}),
    [](const auto& info) { return info.param.name; });

TEST_F(ShortcutsAndDrops, AFileWinsOverTheTextThatNamesIt) {
    openWindow();
    const QString path = writeFile("KB.txt", reportBytes);
    auto data = fileData(path);
    // The data carries both the file URL and text naming that file; the file's content must win.
    data->setText(QUrl::fromLocalFile(path).toString());
    drop(*data);
    EXPECT_EQ(memo()->toPlainText(), report);
}

TEST_F(ShortcutsAndDrops, ADragWithoutTextOrCopyIsRefused) {
    openWindow();
    memo()->setPlainText(report);
    QMimeData picture;
    // An image offers neither text nor a file, and a move-only offer cannot be met with a copy, so
    // both drops are refused.
    picture.setImageData(QImage(4, 4, QImage::Format_RGB32));
    EXPECT_FALSE(drop(picture).first);
    EXPECT_FALSE(drop(*textData("Hallo"), Qt::MoveAction).first);
    EXPECT_EQ(memo()->toPlainText(), report);
    EXPECT_TRUE(window->logLines().isEmpty());
}

struct UnreadableRow {
    std::string name;
    QString relativePath;
    QString message; // %1 is the file's native path
};

class UnreadableDrop : public ShortcutsAndDrops,
                       public testing::WithParamInterface<UnreadableRow> {};

TEST_P(UnreadableDrop, ReportsTheErrorAndChangesNothing) {
    MainWindow& shown = openWindow();
    memo()->setPlainText(report);
    putOnClipboard(clipboardKeeps);
    // The Ordner row drops this folder, which exists but is not a regular file.
    QDir(folder.path()).mkdir("Ordner");
    const QString path = folder.filePath(GetParam().relativePath);

    drop(*fileData(path));

    // The message shows the path with native separators, as the user's system writes it.
    EXPECT_EQ(errors, QStringList{GetParam().message.arg(QDir::toNativeSeparators(path))});
    EXPECT_EQ(memo()->toPlainText(), report);
    EXPECT_TRUE(shown.logLines().isEmpty());
    EXPECT_EQ(shown.windowTitle(), shown.baseCaption());
    EXPECT_EQ(clipboardText(), clipboardKeeps);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, UnreadableDrop,
    testing::Values(UnreadableRow{"Missing", "fehlt.txt",
                                  "Datei %1 kann nicht gelesen werden. Sie existiert nicht."},
                    UnreadableRow{"Folder", "Ordner",
                                  "Datei %1 kann nicht gelesen werden. Sie ist keine "
                                  "gewöhnliche Datei."}),
    [](const auto& info) { return info.param.name; });

TEST_F(ShortcutsAndDrops, ATooLargeFileIsRefused) {
    MainWindow& shown = openWindow();
    const QString path = folder.filePath("riesig.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One byte above 16 MiB, the limit the message names; resize sets the size without writing any
    // content.
    ASSERT_TRUE(file.resize(16 * 1024 * 1024 + 1));
    file.close();

    drop(*fileData(path));

    EXPECT_EQ(errors, QStringList{"Datei " + QDir::toNativeSeparators(path) +
                                  " ist größer als 16 MiB und wurde nicht gelesen."});
    EXPECT_TRUE(shown.logLines().isEmpty());
}

} // namespace
} // namespace tarvolin::app::test
