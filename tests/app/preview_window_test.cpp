/*
 * Tests PreviewWindow on its own: each test builds one window on a settings file in a fresh
 * temporary folder and inspects the QTextBrowser named previewText and the checkbox named
 * darkBackgroundSwitch. showPost turns forum tags into character formats and shows HTML and
 * Messenger text as literal characters. Smiley image tags become smiley:N resources backed by
 * local bitmaps, while other images become a text placeholder. The tests also check which
 * resources loadResource hands out, that the dark background is the default and is stored in
 * [Optionen] only when the user switches, that a failed write is emitted through errorOccurred,
 * and that re-rendering keeps the scroll position.
 */
#include "app/preview_window.hpp"

#include <tarvolin/build_config.hpp>

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

namespace tarvolin::app {
namespace {

using convert::MarkupFormat;

const QString smileyFolder = QStringLiteral(TARVOLIN_SMILEY_DIR);

QString smileyTag(int number) {
    // Builds the image tag for a smiley under the default base URL; number 3, for example, gives
    // the base URL followed by 3.gif, wrapped in [img] tags.
    return "[img]" + QString::fromStdU32String(build::smileyBaseUrl) + QString::number(number) +
           ".gif[/img]";
}

// Every test gets its own settings file in a temporary folder and its own window.
class PreviewWindowTest : public testing::Test {
  protected:
    PreviewWindow& open() {
        window = std::make_unique<PreviewWindow>(settingsPath, smileyFolder);
        window->show();
        return *window;
    }
    QTextBrowser* view() const { return window->findChild<QTextBrowser*>("previewText"); }
    QCheckBox* darkSwitch() const { return window->findChild<QCheckBox*>("darkBackgroundSwitch"); }
    QTextDocument* document() const { return view()->document(); }

    void writeSettings(const std::string& bytes) const {
        // Binary mode keeps the CRLF line ends exactly as written, which the byte comparisons of
        // the stored file depend on.
        std::ofstream(settingsPath, std::ios::binary) << bytes;
    }
    std::string settingsBytes() const {
        std::ifstream in(settingsPath, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The character format of the last character of the first occurrence of the text.
    QTextCharFormat formatOf(const QString& text) const {
        const QTextCursor found = document()->find(text);
        // A failed search is reported here, but the null cursor's format is still returned, so the
        // caller's expectation fails rather than the test stopping.
        EXPECT_FALSE(found.isNull()) << text.toStdString();
        return found.charFormat();
    }

    // The image names the document shows, in order.
    QStringList imagesShown() const {
        QStringList names;
        // Walks every block and every fragment in document order, collecting the names of
        // image-format fragments and skipping text.
        for (auto block = document()->begin(); block.isValid(); block = block.next()) {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const auto format = fragment.fragment().charFormat();
                if (format.isImageFormat()) {
                    names << format.toImageFormat().name();
                }
            }
        }
        return names;
    }

    QTemporaryDir folder;
    std::filesystem::path settingsPath{folder.filePath("tarvolin.ini").toStdString()};
    std::unique_ptr<PreviewWindow> window;
};

TEST_F(PreviewWindowTest, IsASeparateResizableWindowThatFollowsNoLink) {
    QWidget owner;
    // Owned by owner, which deletes it at the end of the test; despite having a parent, it must
    // still be a top-level window.
    auto* preview = new PreviewWindow(settingsPath, smileyFolder, &owner);
    EXPECT_TRUE(preview->isWindow());
    EXPECT_EQ(preview->windowTitle(), "Vorschau");
    EXPECT_EQ(preview->windowModality(), Qt::NonModal);
    EXPECT_LT(preview->minimumWidth(), preview->maximumWidth());
    EXPECT_LT(preview->minimumHeight(), preview->maximumHeight());
    auto* browser = preview->findChild<QTextBrowser*>("previewText");
    ASSERT_NE(browser, nullptr);
    // Links are shown but never followed, neither inside the browser nor by an external program.
    EXPECT_FALSE(browser->openLinks());
    EXPECT_FALSE(browser->openExternalLinks());
    EXPECT_EQ(preview->findChild<QCheckBox*>("darkBackgroundSwitch")->text(),
              "Dunkler Hintergrund");
}

TEST_F(PreviewWindowTest, ShowsMarkupInTheTextAsCharacters) {
    open().showPost("Angreifer <b>x</b> <img src=\"http://a.example/x.gif\"> [i]y[/i]",
                    MarkupFormat::Bbcode);
    EXPECT_EQ(document()->toPlainText(),
              "Angreifer <b>x</b> <img src=\"http://a.example/x.gif\"> [i]y[/i]");
    // If the <b> were read as HTML, x would be bold and the tags would vanish from the text.
    EXPECT_FALSE(formatOf("x</b>").font().bold());
    EXPECT_TRUE(imagesShown().isEmpty());
}

TEST_F(PreviewWindowTest, RendersForumTags) {
    open().showPost("[b]fett[/b] [color=#FF0000]rot[/color] [font color=green]gruen[/font]\r\n"
                    "[size=9]klein[/size] [url]a.example[/url] [color=red\" x=\"]frei[/color]",
                    MarkupFormat::Bbcode);
    // The tags vanish and CRLF becomes one line break. A colour value carrying a quote and an
    // extra attribute gives no colour, so frei has no foreground brush.
    EXPECT_EQ(document()->toPlainText(), "fett rot gruen\nklein a.example frei");
    EXPECT_TRUE(formatOf("fett").font().bold());
    EXPECT_EQ(formatOf("rot").foreground().color(), QColor(0xFF, 0, 0));
    EXPECT_EQ(formatOf("gruen").foreground().color(), QColor("green"));
    EXPECT_EQ(formatOf("klein").font().pointSize(), 9);
    EXPECT_TRUE(formatOf("a.example").font().underline());
    EXPECT_EQ(formatOf("frei").foreground().style(), Qt::NoBrush);
}

TEST_F(PreviewWindowTest, MessengerPostsShowAsPlainText) {
    open().showPost("[b]x[/b] " + smileyTag(3), MarkupFormat::Messenger);
    EXPECT_EQ(document()->toPlainText(), "[b]x[/b] " + smileyTag(3));
    EXPECT_FALSE(formatOf("x").font().bold());
    EXPECT_TRUE(imagesShown().isEmpty());
}

TEST_F(PreviewWindowTest, SmileysShowTheLocalBitmapAndOtherImagesAPlaceholder) {
    open().showPost("(" + smileyTag(3) + ") [img]http://127.0.0.1:9/x.gif[/img]",
                    MarkupFormat::Bbcode);
    EXPECT_EQ(imagesShown(), QStringList{"smiley:3"});
    const auto shown =
        document()->resource(QTextDocument::ImageResource, QUrl("smiley:3")).value<QImage>();
    const QImage bitmap(QDir(smileyFolder).filePath("3.bmp"));
    ASSERT_EQ(shown.size(), bitmap.size());
    // The bitmap's corner background is made transparent, while the middle of the picture keeps
    // the bitmap's own colour.
    EXPECT_EQ(shown.pixelColor(0, 0).alpha(), 0) << "the bitmap's grey is the forum page";
    const QPoint centre(bitmap.width() / 2, bitmap.height() / 2);
    EXPECT_EQ(shown.pixelColor(centre), bitmap.pixelColor(centre));
    // A non-smiley image is never loaded; its URL is shown as text after Bild:.
    EXPECT_TRUE(document()->toPlainText().contains("Bild: http://127.0.0.1:9/x.gif"));
}

TEST_F(PreviewWindowTest, SmileysOfTheChosenFolderShowTheLocalBitmap) {
    // The third argument replaces the smiley base URL, so only images under that folder map to
    // smileys, and the tag under the default base becomes a placeholder.
    open().showPost("[img]http://clan.example/s/3.gif[/img] " + smileyTag(4), MarkupFormat::Bbcode,
                    U"http://clan.example/s");
    EXPECT_EQ(imagesShown(), QStringList{"smiley:3"});
    // mid(5) drops [img] and chopped(6) drops [/img], leaving the bare URL that the placeholder
    // shows.
    EXPECT_TRUE(document()->toPlainText().contains("Bild: " + smileyTag(4).mid(5).chopped(6)));
}

TEST_F(PreviewWindowTest, LoadsNothingButSmileys) {
    open();
    const QString localBitmap =
        QUrl::fromLocalFile(QDir(smileyFolder).filePath("3.bmp")).toString();
    // Each request must be refused: a local file by URL or by path, a remote URL, the smiley
    // numbers 0 and 16, and smiley or file names asked for as a non-image resource.
    const std::pair<int, QString> requests[] = {
        {QTextDocument::ImageResource, localBitmap},
        {QTextDocument::ImageResource, QDir(smileyFolder).filePath("3.bmp")},
        {QTextDocument::ImageResource, "http://127.0.0.1:9/3.gif"},
        {QTextDocument::ImageResource, "smiley:16"},
        {QTextDocument::ImageResource, "smiley:0"},
        {QTextDocument::StyleSheetResource, "smiley:3"},
        {QTextDocument::HtmlResource, localBitmap}};
    for (const auto& [type, name] : requests) {
        EXPECT_FALSE(view()->loadResource(type, QUrl(name)).isValid()) << name.toStdString();
    }
    // Smiley 15 is served, so the refusals above come from the request and not from a broken
    // folder.
    EXPECT_TRUE(view()->loadResource(QTextDocument::ImageResource, QUrl("smiley:15")).isValid());
}

TEST_F(PreviewWindowTest, MissingSmileyFolderShowsNoPictureAndDoesNotFail) {
    // No show() is needed because only rendering and resource lookup matter; a missing folder
    // yields no image and no error.
    window = std::make_unique<PreviewWindow>(settingsPath, folder.filePath("missing"));
    window->showPost(smileyTag(3), MarkupFormat::Bbcode);
    EXPECT_FALSE(view()->loadResource(QTextDocument::ImageResource, QUrl("smiley:3")).isValid());
}

// The view's page colour, taken from a corner of what the user sees.
QColor pageColour(QTextBrowser* view) {
    // grab renders the viewport as it is now, so the colour reflects the current background
    // choice.
    return view->viewport()->grab().toImage().pixelColor(2, 2);
}

TEST_F(PreviewWindowTest, DarkBackgroundIsTheFirstChoiceAndIsNotWrittenByShowing) {
    open().showPost("[color=#FF0000]rot[/color]", MarkupFormat::Bbcode);
    EXPECT_TRUE(window->darkBackground());
    EXPECT_TRUE(darkSwitch()->isChecked());
    EXPECT_LT(pageColour(view()).lightness(), 80);
    // Showing a post must not create the settings file; only a user's switch writes it.
    EXPECT_FALSE(std::filesystem::exists(settingsPath));
}

TEST_F(PreviewWindowTest, ReadsTheStoredChoice) {
    // VorschauDunkel=0 in [Optionen] stores the light choice; a lightness above 200 confirms a
    // light page.
    writeSettings("[Optionen]\r\nVorschauDunkel=0\r\n");
    open();
    EXPECT_FALSE(window->darkBackground());
    EXPECT_GT(pageColour(view()).lightness(), 200);
}

TEST_F(PreviewWindowTest, StoresTheChoiceWhenTheUserSwitches) {
    writeSettings("[Optionen]\r\nSavekb=1\r\n[Farben]\r\nKreuzer=#17BF8C\r\n");
    open().showPost("x", MarkupFormat::Bbcode);
    // A real mouse click near the box's left edge, where the indicator sits, follows the user's
    // path rather than a programmatic toggle.
    QTest::mouseClick(darkSwitch(), Qt::LeftButton, {}, QPoint(5, darkSwitch()->height() / 2));
    EXPECT_FALSE(window->darkBackground());
    EXPECT_GT(pageColour(view()).lightness(), 200);
    // The key is appended at the end of [Optionen], before [Farben], and every other line keeps
    // its exact bytes.
    EXPECT_EQ(settingsBytes(),
              "[Optionen]\r\nSavekb=1\r\nVorschauDunkel=0\r\n[Farben]\r\nKreuzer=#17BF8C\r\n");
    darkSwitch()->click();
    EXPECT_LT(pageColour(view()).lightness(), 80);
    EXPECT_NE(settingsBytes().find("VorschauDunkel=1\r\n"), std::string::npos);

    // A new window reads the file again, showing that the stored value survives.
    window.reset();
    open();
    EXPECT_TRUE(window->darkBackground());
}

TEST_F(PreviewWindowTest, ReportsAFailedWriteAndStillSwitches) {
    // The blocker file makes the settings path impossible to create, so the write triggered by the
    // switch fails.
    std::ofstream(folder.filePath("blocker").toStdString()) << "a file, not a folder";
    settingsPath = folder.filePath("blocker/tarvolin.ini").toStdString();
    open().showPost("x", MarkupFormat::Bbcode);
    QSignalSpy errors(window.get(), &PreviewWindow::errorOccurred);
    darkSwitch()->click();
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.at(0).at(0).toString(), "In " + QString::fromStdString(settingsPath.string()) +
                                                 " kann nicht geschrieben werden. Ein Teil "
                                                 "des Pfades ist kein Ordner.");
    // The window still switches to the light page even though storing the choice failed.
    EXPECT_FALSE(window->darkBackground());
}

TEST_F(PreviewWindowTest, UpdatesKeepTheScrollPosition) {
    QString post;
    // Two hundred lines make the document taller than the view, so the scroll bar has room to
    // move.
    for (int line = 0; line < 200; ++line) {
        post += "Zeile " + QString::number(line) + "\r\n";
    }
    open().showPost(post, MarkupFormat::Bbcode);
    auto* scrollBar = view()->verticalScrollBar();
    ASSERT_GT(scrollBar->maximum(), 100);
    scrollBar->setValue(scrollBar->maximum() / 2);
    const int scrolled = scrollBar->value();
    // Re-rendering replaces the whole document, so the earlier scroll value has to be restored
    // afterwards.
    window->showPost(post + "[b]neu[/b]", MarkupFormat::Bbcode);
    EXPECT_EQ(scrollBar->value(), scrolled);
    EXPECT_TRUE(document()->toPlainText().endsWith("neu"));
}

} // namespace
} // namespace tarvolin::app
