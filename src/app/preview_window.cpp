#include "preview_window.hpp"

#include "convert/bbcode_html.hpp"
#include "convert/discord_html.hpp"
#include "settings/ini_file.hpp"
#include "settings/option_model.hpp"
#include "settings_write.hpp"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tarvolin::app {
namespace {

// The colours of a forum page in one of the two looks players know.
struct ForumLook {
    QColor page;
    QColor text;
    QString styleSheet;
};

ForumLook darkLook() {
    return {QColor(0x1b, 0x24, 0x30), QColor(0xd8, 0xde, 0xe6),
            QStringLiteral(".link { color: #8ab4f8; }"
                           "table.quote { background-color: #243140; border-color: #4d5d70; }")};
}

// Discord shows its messages on its own dark page, whatever the switch says for forums.
ForumLook discordLook() {
    return {QColor(QString::fromStdU32String(std::u32string(convert::discordPageColour))),
            QColor(QString::fromStdU32String(std::u32string(convert::discordTextColour))),
            {}};
}

ForumLook lightLook() {
    return {QColor(0xf7, 0xf7, 0xf4), QColor(0x1e, 0x1e, 0x1e),
            QStringLiteral(".link { color: #1a4fa0; }"
                           "table.quote { background-color: #e9edf1; border-color: #a9b3bd; }")};
}

// The smiley bitmaps are drawn on the window's grey; on a forum page the smiley stands on the
// page itself, so every pixel of the corner's colour becomes transparent.
QImage onTransparentBackground(const QImage& bitmap) {
    QImage image = bitmap.convertToFormat(QImage::Format_ARGB32);
    const QRgb background = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == background) {
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
            }
        }
    }
    return image;
}

// A text view that serves the local smiley bitmaps and nothing else: no file, no web address,
// no style sheet the HTML might name is ever loaded.
class SmileyOnlyBrowser : public QTextBrowser {
  public:
    SmileyOnlyBrowser(QString smileyFolder, QWidget* parent)
        : QTextBrowser(parent), smileyFolder_(std::move(smileyFolder)) {
        setOpenLinks(false);
        setOpenExternalLinks(false);
    }

    QVariant loadResource(int type, const QUrl& name) override {
        const auto smiley = convert::smileyOfImageSource(name.toString().toStdU32String());
        if (type != QTextDocument::ImageResource || !smiley) {
            return {};
        }
        const QImage bitmap(QDir(smileyFolder_).filePath(QString::number(*smiley) + ".bmp"));
        return bitmap.isNull() ? QVariant() : QVariant(onTransparentBackground(bitmap));
    }

  private:
    QString smileyFolder_;
};

} // namespace

PreviewWindow::PreviewWindow(std::filesystem::path settingsPath, QString smileyFolder,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), settingsPath_(std::move(settingsPath)) {
    setWindowTitle(QStringLiteral("Vorschau"));
    previewText = new SmileyOnlyBrowser(std::move(smileyFolder), this);
    buildControls();
    darkBackgroundSwitch->setChecked(
        settings::loadPreviewDarkBackground(settings::IniFile(settingsPath_)));
    applyBackground();
    resize(startSize);
}

void PreviewWindow::buildControls() {
    previewText->setObjectName(QStringLiteral("previewText"));
    darkBackgroundSwitch = new QCheckBox(QStringLiteral("Dunkler Hintergrund"), this);
    darkBackgroundSwitch->setObjectName(QStringLiteral("darkBackgroundSwitch"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(previewText, 1);
    layout->addWidget(darkBackgroundSwitch);
    // clicked, not toggled: only the user's choice is stored, never the one read at start.
    connect(darkBackgroundSwitch, &QCheckBox::clicked, this, &PreviewWindow::switchBackground);
}

void PreviewWindow::showPost(const QString& post, convert::MarkupFormat format,
                             const std::u32string& smileyAddress) {
    post_ = post;
    smileyAddress_ = smileyAddress;
    if (format != format_) {
        format_ = format;
        applyBackground();
        return;
    }
    render();
}

bool PreviewWindow::darkBackground() const {
    return darkBackgroundSwitch->isChecked();
}

void PreviewWindow::switchBackground(bool dark) {
    applyBackground();
    writeSettingsOrReport(
        [&] { settings::savePreviewDarkBackground(settings::IniFile(settingsPath_), dark); },
        [this](const QString& message) { emit errorOccurred(message); });
}

void PreviewWindow::applyBackground() {
    const bool discord = format_ == convert::MarkupFormat::Discord;
    darkBackgroundSwitch->setEnabled(!discord);
    darkBackgroundSwitch->setToolTip(
        discord
            ? QStringLiteral("Discord-Posts zeigt die Vorschau immer im dunklen Design von Discord")
            : QString());
    const auto look = discord ? discordLook() : darkBackground() ? darkLook() : lightLook();
    QPalette palette = previewText->palette();
    palette.setColor(QPalette::Base, look.page);
    palette.setColor(QPalette::Text, look.text);
    previewText->setPalette(palette);
    previewText->document()->setDefaultStyleSheet(look.styleSheet);
    render();
}

void PreviewWindow::render() {
    const int scrolled = previewText->verticalScrollBar()->value();
    previewText->setHtml(QString::fromStdU32String(
        convert::postToHtml(post_.toStdU32String(), format_, smileyAddress_)));
    previewText->verticalScrollBar()->setValue(scrolled);
}

} // namespace tarvolin::app
