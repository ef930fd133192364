/*
 * Tests the smiley pictures shown beside the two number spin boxes. Each fixture test prepares
 * settings or a smiley folder, opens the window, steps the spin boxes with key presses, and
 * compares the shown pixmap with the bitmap file of the same number. Both sides are converted to
 * RGB32, so only pixels are compared, not the format they were loaded in. A plain test compares
 * the GIF files with the bitmaps. The last two tests point smileyFolder at a copy with missing or
 * unreadable files and read the fixture's errors list.
 */
#include "window_fixture.hpp"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace tarvolin::app::test {
namespace {

class MarkerPreviews : public WindowTest {
  protected:
    QImage shownPicture(const QString& image) {
        return control<QLabel>(image)->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage smiley(int number) const {
        // The file "<number>.bmp" is read from smileyFolder at the time of the call, so the
        // expected picture follows a changed folder.
        return QImage(QDir(smileyFolder).filePath(QString::number(number) + ".bmp"))
            .convertToFormat(QImage::Format_RGB32);
    }
    // Each repeat is a separate key click, so the spin box's bounds apply to every single step.
    void press(const QString& spin, Qt::Key key, int times = 1) {
        for (int i = 0; i < times; ++i) {
            QTest::keyClick(control<QSpinBox>(spin), key);
        }
    }
};

// The GIFs that posts address are the bitmaps, with the background transparent.
TEST(SmileyGifs, AreTheBitmapsOnATransparentBackground) {
    // Smileys are numbered 1 to 15, the same range the spin boxes allow.
    for (int number = 1; number <= 15; ++number) {
        const QString name = QString::number(number);
        const QImage gif(QDir(TARVOLIN_SMILEY_GIF_DIR).filePath(name + ".gif"), "GIF");
        const QImage bitmap(QDir(TARVOLIN_SMILEY_DIR).filePath(name + ".bmp"));
        ASSERT_FALSE(gif.isNull()) << name.toStdString();
        ASSERT_EQ(gif.size(), bitmap.size()) << name.toStdString();
        // A fully transparent corner pixel shows the background was made transparent, while the
        // centre pixel must keep the bitmap's colour.
        EXPECT_EQ(gif.pixelColor(0, 0).alpha(), 0) << name.toStdString();
        const QPoint centre(bitmap.width() / 2, bitmap.height() / 2);
        EXPECT_EQ(gif.pixelColor(centre), bitmap.pixelColor(centre)) << name.toStdString();
    }
}

TEST_F(MarkerPreviews, StartUpShowsTheRestoredNumbers) {
    writeSettings("[Smilie]\r\nAngreifer=12\r\nVerteidiger=7\r\n");
    openWindow();
    EXPECT_EQ(shownPicture(ui::attackerSmileyPreview), smiley(12));
    EXPECT_EQ(shownPicture(ui::defenderSmileyPreview), smiley(7));
    EXPECT_EQ(control<QLabel>(ui::sideLabelsSmiley)->pixmap().size(), QSize(17, 17));
}

TEST_F(MarkerPreviews, SteppingOneSideChangesOnlyItsPreview) {
    openWindow();
    press(ui::attackerSmileyNumber, Qt::Key_Up);
    // The Angreifer number starts at 3, the value the saved-file test finds in a fresh file, so
    // one Up gives 4.
    EXPECT_EQ(control<QSpinBox>(ui::attackerSmileyNumber)->value(), 4);
    EXPECT_EQ(shownPicture(ui::attackerSmileyPreview), smiley(4));
    EXPECT_EQ(shownPicture(ui::defenderSmileyPreview), smiley(1));
}

TEST_F(MarkerPreviews, NumbersStopAtOneAndFifteen) {
    openWindow();
    // Twenty Ups from 3 stop at 15, and three Downs from 1 stay at 1, so no picture outside 1 to
    // 15 is ever requested and no error appears.
    press(ui::attackerSmileyNumber, Qt::Key_Up, 20);
    press(ui::defenderSmileyNumber, Qt::Key_Down, 3);
    EXPECT_EQ(control<QSpinBox>(ui::attackerSmileyNumber)->value(), 15);
    EXPECT_EQ(control<QSpinBox>(ui::defenderSmileyNumber)->value(), 1);
    EXPECT_EQ(shownPicture(ui::attackerSmileyPreview), smiley(15));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(MarkerPreviews, TypedNumbersAreRefused) {
    openWindow();
    // Typing "9" leaves the value at 3, because the spin box accepts only stepping.
    QTest::keyClicks(control<QSpinBox>(ui::attackerSmileyNumber), "9");
    EXPECT_EQ(control<QSpinBox>(ui::attackerSmileyNumber)->value(), 3);
}

TEST_F(MarkerPreviews, ImageMarkersGiveOnlySidesWithoutChoiceTheirSmiley) {
    writeSettings("[Optionen]\r\nKoords=0\r\nKoordsxx=1\r\nSmilie=0\r\n");
    openWindow();
    click(ui::defenderTextRadio);
    // With Koordsxx=1 and Smilie=0 stored, the Verteidiger side was just set to Text; choosing
    // image markers then switches only the Angreifer side to its smiley.
    click(ui::sideLabelsRadio);
    EXPECT_TRUE(control<QRadioButton>(ui::attackerSmileyRadio)->isChecked());
    EXPECT_TRUE(control<QRadioButton>(ui::defenderTextRadio)->isChecked());
    EXPECT_FALSE(control<QRadioButton>(ui::defenderSmileyRadio)->isChecked());
}

TEST_F(MarkerPreviews, MissingBitmapIsReportedAndChangesNothingElse) {
    QDir copy(folder.filePath("smilies"));
    copy.mkpath(".");
    // Only 1 and 3 are copied, the two starting numbers, so opening the window finds both of its
    // pictures.
    for (int number : {1, 3}) {
        QFile::copy(QDir(smileyFolder).filePath(QString::number(number) + ".bmp"),
                    copy.filePath(QString::number(number) + ".bmp"));
    }
    // The expected picture is read while smileyFolder still points at the full folder.
    const QImage attacker = smiley(3);
    smileyFolder = copy.path();
    openWindow();
    ASSERT_TRUE(errors.isEmpty());

    // Stepping to 4 asks for the one file that was not copied.
    press(ui::attackerSmileyNumber, Qt::Key_Up);

    EXPECT_EQ(errors, QStringList{QStringLiteral("Datei %1 kann nicht geöffnet werden. Die Datei "
                                                 "oder ihr Ordner existiert nicht.")
                                      .arg(copy.filePath("4.bmp"))});
    EXPECT_EQ(control<QSpinBox>(ui::attackerSmileyNumber)->value(), 4);
    // The number moves to 4 but the preview keeps picture 3, so a failed load changes nothing but
    // the message.
    EXPECT_EQ(shownPicture(ui::attackerSmileyPreview), attacker);
}

TEST_F(MarkerPreviews, UnreadableBitmapIsReported) {
    QDir copy(folder.filePath("smilies"));
    copy.mkpath(".");
    for (int number = 1; number <= 15; ++number) {
        QFile file(copy.filePath(QString::number(number) + ".bmp"));
        file.open(QIODevice::WriteOnly);
        // Every file exists but holds text, so each load fails as "not a picture" rather than
        // "missing".
        file.write("kein Bild");
    }
    smileyFolder = copy.path();
    openWindow();
    // Only the two starting pictures, 1 and 3, are loaded when the window opens, and their
    // failures are joined with "\n" into one message.
    ASSERT_EQ(errors.size(), 1) << "one message for all pictures";
    const QString notAPicture = " kann nicht geöffnet werden. Sie ist kein lesbares Bild.";
    EXPECT_EQ(errors[0], "Datei " + copy.filePath("1.bmp") + notAPicture + "\n" + "Datei " +
                             copy.filePath("3.bmp") + notAPicture);
}

} // namespace
} // namespace tarvolin::app::test
