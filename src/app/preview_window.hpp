#pragma once

#include "convert/options.hpp"

#include <QSize>
#include <QString>
#include <QWidget>

#include <filesystem>
#include <string>

class QCheckBox;
class QTextBrowser;

namespace tarvolin::app {

// The "Vorschau" window: the post as a forum shows it, on a dark or a light forum background,
// or as Discord shows it on its dark theme, so a player sees the colours before posting. A
// separate, resizable, non-modal window. The post is rendered through the escaping BBCode-to-HTML
// step; the view loads nothing but the local smiley bitmaps. The background choice is kept in the
// settings file, key "VorschauDunkel" of section "Optionen", written only when the user flips the
// switch.
class PreviewWindow : public QWidget {
    Q_OBJECT

  public:
    static constexpr QSize startSize{640, 480};
    // Smaller, a post is hard to read.
    static constexpr QSize leastSize{320, 240};

    PreviewWindow(std::filesystem::path settingsPath, QString smileyFolder,
                  QWidget* parent = nullptr);

    // Shows the post of the format; a Messenger post shows as plain text, a Discord post as
    // its messages. Keeps the scroll position, so
    // updates while the user types do not jump to the top. Smileys in the folder of
    // "Smiley-Adresse:" (the build's when empty) show as the local pictures.
    void showPost(const QString& post, convert::MarkupFormat format,
                  const std::u32string& smileyAddress = {});

    bool darkBackground() const;

  signals:
    // The background choice could not be stored; the message is the one the user reads.
    void errorOccurred(const QString& message);

  private:
    void buildControls();
    void switchBackground(bool dark);
    void applyBackground();
    void render();

    std::filesystem::path settingsPath_;
    QTextBrowser* previewText = nullptr;
    QCheckBox* darkBackgroundSwitch = nullptr;
    QString post_;
    convert::MarkupFormat format_ = convert::MarkupFormat::Bbcode;
    std::u32string smileyAddress_;
};

} // namespace tarvolin::app
