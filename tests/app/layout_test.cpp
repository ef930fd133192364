/*
 * Checks the main window's places, sizes and captions against fixed expected values. Each test
 * opens the window through the WindowTest fixture, looks controls up by their ui:: object names
 * with control<T>(), and compares rectangles, texts and sizes. The resize and toggle tests check
 * how extra width and height are shared: the memo takes it and the controls below or right of it
 * move. The captionWidth and captionRoom helpers measure the room a caption needs against the room
 * the widget's style gives it, which the clipping and tab tests compare.
 */
#include "window_fixture.hpp"

#include "app/side_banner.hpp"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>

namespace tarvolin::app::test {
namespace {

class Layout : public WindowTest {
  protected:
    // The settings must be in place before openWindow, since the window reads them while it is
    // built; every Layout test therefore starts from the same stored options.
    void SetUp() override {
        writeSettings("[Optionen]\r\nShow=1\r\nautoupdate=0\r\n");
        openWindow();
    }
};

// One expected control: its object name, its geometry relative to its parent, and its caption,
// which is compared only when the control turns out to be a button.
struct PlaceRow {
    const char* name;
    QRect geometry;
    QString caption;
};

// The main window's controls where the window was designed to hold them. These tables are
// where a control, found by its object name through its handle, is tied to its place and
// caption.
TEST_F(Layout, MainControlsStandWhereDesigned) {
    const std::vector<PlaceRow> rows = {
        {ui::banner, {0, 0, 41, 313}, ""},
        {ui::reportMemo, {48, 8, 457, 233}, ""},
        {ui::reportLinkCheckBox, {48, 248, 89, 17}, "SaveKB-Link:"},
        {ui::reportLinkEdit, {144, 245, 361, 21}, ""},
        {ui::pasteButton, {48, 280, 57, 25}, "&Einfügen"},
        {ui::convertButton, {112, 280, 121, 25}, "&Bearbeiten && Kopieren"},
        {ui::deleteButton, {240, 280, 57, 25}, "&Löschen"},
        {ui::helpButton, {304, 280, 41, 25}, "&Hilfe"},
        {ui::aboutButton, {352, 280, 89, 25}, "&Über Tarvolin"},
        {ui::quitButton, {448, 280, 59, 25}, "Bee&nden"},
        {ui::optionsToggle, {512, 8, 17, 297}, "&O\np\nt\ni\no\nn\ne\nn"},
        {ui::optionsTabs, {544, 8, 337, 265}, ""},
        {ui::saveOptionsButton, {544, 280, 337, 25}, "Optionen &speichern"},
        {ui::statusLine, {0, 312, 887, 20}, ""},
    };
    // Each check carries row.name into its failure message, so a wrong row names its control.
    for (const PlaceRow& row : rows) {
        auto* widget = control<QWidget>(row.name);
        // ASSERT rather than EXPECT stops the test at a missing control, since the lines after it
        // would dereference a null pointer.
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), row.geometry) << row.name;
        // Captions are checked only for buttons; the empty captions of the banner, memo, edit,
        // tabs and status line are never compared.
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // Mnemonic markers stay in the text: "&&" is one shown ampersand, so "&Bearbeiten &&
            // Kopieren" shows as "Bearbeiten & Kopieren".
            EXPECT_EQ(button->text(), row.caption) << row.name;
        }
    }
    // The banner title is a fixed prefix joined with versionText(), so the expected title follows
    // the build's version.
    EXPECT_EQ(control<SideBanner>(ui::banner)->title(), "Tarvolin - " + versionText());
}

// The size at start is the design size and the smallest; the memo takes any room beyond it,
// the controls below it move down, the options panel stays at the right edge.
TEST_F(Layout, MemoGrowsWithTheWindow) {
    // The start size is wideWidth by clientHeight, the size with the options panel shown; because
    // the minimum equals it, the window can grow but never shrink below its design.
    EXPECT_EQ(window->size(), QSize(MainWindow::wideWidth, MainWindow::clientHeight));
    EXPECT_EQ(window->minimumSize(), window->size());
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    const int wider = 100;
    const int taller = 60;
    // Worked example with wider 100 and taller 60: the memo goes from 457x233 to 557x293, while
    // the buttons keep their height of 25 and move from y 280 to 340.
    window->resize(window->width() + wider, window->height() + taller);
    // Controls left of the panel keep their x. optionsToggle, optionsTabs and saveOptionsButton
    // shift right by the full 100 and keep their widths, which keeps the panel against the right
    // edge.
    const std::vector<std::pair<const char*, QRect>> rows = {
        {ui::banner, {0, 0, 41, 313 + taller}},
        {ui::reportMemo, {48, 8, 457 + wider, 233 + taller}},
        {ui::reportLinkCheckBox, {48, 248 + taller, 89, 17}},
        {ui::reportLinkEdit, {144, 245 + taller, 361 + wider, 21}},
        {ui::convertButton, {112, 280 + taller, 121, 25}},
        {ui::quitButton, {448, 280 + taller, 59, 25}},
        {ui::optionsToggle, {512 + wider, 8, 17, 297 + taller}},
        {ui::optionsTabs, {544 + wider, 8, 337, 265 + taller}},
        {ui::saveOptionsButton, {544 + wider, 280 + taller, 337, 25}},
        {ui::statusLine, {0, 312 + taller, 887 + wider, 20}},
    };
    for (const auto& [name, geometry] : rows) {
        EXPECT_EQ(control<QWidget>(name)->geometry(), geometry) << name;
    }
}

// Hiding the panel and showing it again keeps the memo's extra room.
TEST_F(Layout, TogglingTheOptionsKeepsTheMemosRoom) {
    // The memo gets 100 extra width and 30 extra height before the panel is hidden.
    window->resize(window->width() + 100, window->height() + 30);
    click(ui::optionsToggle);
    // Hiding the panel drops only its share of the width: wideWidth+100 becomes narrowWidth+100,
    // so the memo's extra 100 survives.
    EXPECT_EQ(window->size(), QSize(MainWindow::narrowWidth + 100, MainWindow::clientHeight + 30));
    // With the panel hidden, the smallest allowed size becomes the narrow design size, not the
    // wide one.
    EXPECT_EQ(window->minimumSize(), QSize(MainWindow::narrowWidth, MainWindow::clientHeight));
    EXPECT_EQ(memo()->size(), QSize(457 + 100, 233 + 30));
    click(ui::optionsToggle);
    // Showing the panel again gives wideWidth+100 rather than wideWidth, so the memo stays at
    // 557x263 through both clicks.
    EXPECT_EQ(window->width(), MainWindow::wideWidth + 100);
    EXPECT_EQ(memo()->size(), QSize(457 + 100, 233 + 30));
}

TEST_F(Layout, TabsAndGroupsCarryTheirCaptions) {
    auto* tabs = control<QTabWidget>(ui::optionsTabs);
    // ASSERT keeps the loop's captions[i] within the five listed captions.
    ASSERT_EQ(tabs->count(), 5);
    // " &Updates " keeps its surrounding spaces, and the comparison is exact.
    const QStringList captions = {"&Allgemein", "&Farben", "&Koordinaten", "&Typenanzeige",
                                  " &Updates "};
    for (int i = 0; i < tabs->count(); ++i) {
        EXPECT_EQ(tabs->tabText(i), captions[i]);
    }
    const std::vector<std::pair<const char*, QString>> groups = {
        {ui::generalGroup, "Allgemein"},
        {ui::formatGroup, "Format"},
        {ui::shorteningGroup, "Kürzen"},
        {ui::colourGroup, "Farben"},
        {ui::coordinateDisplayGroup, "Darstellung"},
        {ui::attackerGroup, "Angreifer"},
        {ui::defenderGroup, "Verteidiger"}};
    for (const auto& [name, title] : groups) {
        EXPECT_EQ(control<QGroupBox>(name)->title(), title);
    }
}

// Each option control with its caption.
TEST_F(Layout, OptionControlsCarryTheirCaptions) {
    const std::vector<std::pair<const char*, QString>> captions = {
        {ui::removeTechsCheckBox, "Techs entfernen"},
        {ui::removeShipCountCheckBox, "Schiffszahl entfernen"},
        {ui::colourizeCheckBox, "KB einfärben"},
        {ui::quoteTagsCheckBox, "KB in Quote-Tags"},
        {ui::alignCheckBox, "ausrichten:"},
        {ui::bbcodeRadio, "bbcode"},
        {ui::rapitforumRadio, "rapitforum"},
        {ui::messengerRadio, "Messenger"},
        {ui::firstAndLastRoundRadio, "1. Rund+Text+letzte Runde"},
        {ui::summaryRadio, "Zusammenfassung"},
        {ui::chooseColourButton, "Wählen"},
        {ui::saveColourButton, "Farbe speichern"},
        {ui::standardColoursButton, "Standard"},
        {ui::keepCoordinatesRadio, "(1:1:1)"},
        {ui::maskCoordinatesRadio, "(x:x:x)"},
        {ui::emptyCoordinatesRadio, "()"},
        {ui::sideLabelsRadio, "(        / Text)"},
        {ui::attackerSmileyRadio, "Smilie"},
        {ui::attackerTextRadio, "Text"},
        {ui::defenderSmileyRadio, "Smilie"},
        {ui::defenderTextRadio, "Text"},
        {ui::sideBySideRadio, "Nebeneinander"},
        {ui::oldSchoolRadio, "Old School"},
        {ui::stackedRadio, "Untereinander"},
        {ui::autoUpdateCheckBox, "Automatisch nach Updates suchen"},
        {ui::checkUpdatesButton, "Jetzt nach Updates suchen"},
        {ui::downloadPageButton, "Downloadseite öffnen"},
    };
    for (const auto& [name, caption] : captions) {
        EXPECT_EQ(control<QAbstractButton>(name)->text(), caption) << name;
    }
    EXPECT_EQ(control<QRadioButton>(ui::sideLabelsRadio)->toolTip(),
              "Einige Foren unterstützen nur eine begrenzte Anzahl von Bildern pro Post!");
    EXPECT_EQ(control<QLabel>(ui::colourSlotLabel)->text(), "Objekt:");
    EXPECT_EQ(control<QLabel>(ui::lightColourPreview)->text(), "Farbe");
    EXPECT_EQ(control<QLabel>(ui::darkColourPreview)->text(), "Farbe");
    EXPECT_EQ(control<QLabel>(ui::attackerSmileyPreview)->size(), QSize(65, 41));
    EXPECT_EQ(control<QLabel>(ui::sideLabelsSmiley)->size(), QSize(17, 17));
}

// The width a caption needs, line by line, with "&&" shown as one ampersand and a mnemonic's
// "&" not at all.
int captionWidth(const QWidget& widget, QString caption) {
    // "&&" is parked as QChar(0) so that removing the mnemonic '&' cannot eat it, then it is put
    // back as a single '&'; for example "&Bearbeiten && Kopieren" becomes "Bearbeiten & Kopieren".
    caption.replace("&&", QChar(0)).remove('&').replace(QChar(0), '&');
    int widest = 0;
    // Multi-line captions such as the options toggle's "&O\np..." stack their lines, so the widest
    // line decides the width.
    for (const QString& line : caption.split('\n')) {
        // The measurement uses the widget's own font, so a control with a changed font is measured
        // as it is shown.
        widest = std::max(widest, widget.fontMetrics().horizontalAdvance(line));
    }
    return widest;
}

// Asks the widget's style for the rectangle it gives a button's text. Check boxes and radio
// buttons use their own content sub-elements, which leave out the indicator's space. The result is
// in the button's own coordinates.
QRect captionRoom(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    // initFrom copies the rectangle, font metrics, state and direction but not the text, which the
    // style needs in order to size the contents.
    option.text = button.text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&button)) {
        contents = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton*>(&button)) {
        contents = QStyle::SE_RadioButtonContents;
    }
    return button.style()->subElementRect(contents, &option, &button);
}

TEST_F(Layout, NoCaptionIsClipped) {
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty()) {
            continue;
        }
        // Intersecting with rect() drops any part of the contents area that lies outside the
        // button, so only room that is actually visible counts.
        const QRect room = captionRoom(*button) & button->rect();
        EXPECT_GE(room.width(), captionWidth(*button, button->text()))
            << button->objectName().toStdString();
        // The line count is the number of newlines plus one; the toggle's caption has 7 newlines,
        // so it needs 8 font heights.
        const int lines = static_cast<int>(button->text().count('\n')) + 1;
        EXPECT_GE(room.height(), lines * button->fontMetrics().height())
            << button->objectName().toStdString();
    }
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // Rich-text labels are skipped because captionWidth would measure their markup as
        // characters; labels with no text, such as the picture previews, have nothing to clip.
        if (label->textFormat() == Qt::RichText || label->text().isEmpty()) {
            continue;
        }
        // contentsRect excludes the label's frame and margins, leaving the width the text can
        // really use.
        EXPECT_GE(label->contentsRect().width(), captionWidth(*label, label->text()))
            << label->objectName().toStdString();
    }
    for (const QGroupBox* group : window->findChildren<QGroupBox*>()) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        // Only the label sub-control is requested, so subControlRect returns the title's own
        // rectangle rather than the whole frame.
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, group);
        EXPECT_GE(title.width(), captionWidth(*group, group->title()))
            << group->objectName().toStdString();
    }
}

TEST_F(Layout, AllFiveTabsFitWithoutScrolling) {
    const QTabBar* tabs = control<QTabWidget>(ui::optionsTabs)->tabBar();
    for (int i = 0; i < tabs->count(); ++i) {
        // Each tab must be at least as wide as its caption with the mnemonic '&' removed.
        EXPECT_GE(tabs->tabRect(i).width(), captionWidth(*tabs, tabs->tabText(i)));
    }
    // If the last tab's right edge lies within the bar's width, all five tabs are reachable
    // without scroll buttons.
    EXPECT_LE(tabs->tabRect(tabs->count() - 1).right(), tabs->width());
}

// A control that reaches past its group box or tab would be cut off there.
TEST_F(Layout, EveryControlLiesInsideItsParent) {
    auto* tabs = control<QTabWidget>(ui::optionsTabs);
    for (int i = 0; i < tabs->count(); ++i) {
        // Each page is made current first, so its children are measured as the user sees them.
        tabs->setCurrentIndex(i);
        const QWidget* page = tabs->widget(i);
        for (const QWidget* child : page->findChildren<QWidget*>()) {
            // Only the window's own controls; Qt's parts of combo and spin boxes look after
            // themselves.
            if (child->isWindow() || child->objectName().isEmpty() ||
                child->objectName().startsWith("qt_")) {
                continue;
            }
            // geometry() is in parent coordinates, so it must fit inside the parent's rect(),
            // which starts at 0,0. For a control inside a group box, the parent is the group box,
            // not the page.
            EXPECT_TRUE(child->parentWidget()->rect().contains(child->geometry()))
                << child->objectName().toStdString() << " in "
                << child->parentWidget()->objectName().toStdString();
        }
    }
}

TEST_F(Layout, ImageMarkerPreviewSitsInTheBlankOfItsCaption) {
    // The caption "(        / Text)" leaves blank spaces between '(' and '/', and the smiley label
    // is meant to cover exactly that gap.
    auto* marker = control<QRadioButton>(ui::sideLabelsRadio);
    const QRect preview = control<QLabel>(ui::sideLabelsSmiley)->geometry();
    // Shifting by the marker's position moves the caption room into its parent's coordinates,
    // where the preview's geometry is compared.
    const QRect room = captionRoom(*marker).translated(marker->pos());
    const int openingEnd = room.left() + marker->fontMetrics().horizontalAdvance('(');
    // section('/', 0, 0) is the caption up to the first slash, "(        ", so slashStart is where
    // the '/' begins.
    const int slashStart =
        room.left() + marker->fontMetrics().horizontalAdvance(marker->text().section('/', 0, 0));
    EXPECT_GE(preview.left(), openingEnd);
    EXPECT_LE(preview.right(), slashStart);
}

} // namespace
} // namespace tarvolin::app::test
