#pragma once

#include "window_seams.hpp"

#include "convert/options.hpp"
#include "settings/ini_file.hpp"
#include "settings/option_model.hpp"

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QResizeEvent;
class QSpinBox;
class QStatusBar;
class QTabWidget;
class QTimer;

namespace tarvolin::convert {
struct ConversionResult;
}

namespace tarvolin::update {
class UpdateCheck;
}

namespace tarvolin::app {

class ArrowSpinBox;
struct SideGroupNames;
class PreviewWindow;
class ReportMemo;
class SideBanner;

// The program's one window: the report memo with its buttons on the left, the options panel
// on the right. The options live in the controls; the settings file keeps them between runs.
class MainWindow : public QWidget {
    Q_OBJECT

  public:
    // The client size at start, which is the window's smallest size.
    static constexpr int wideWidth = 887;   // client width with the options panel shown
    static constexpr int narrowWidth = 534; // and with it hidden
    static constexpr int controlsHeight = 312;
    static constexpr int statusLineHeight = 20; // the status line below the controls
    static constexpr int clientHeight = controlsHeight + statusLineHeight;

    explicit MainWindow(std::filesystem::path settingsPath = settings::defaultSettingsPath(),
                        WindowSeams seams = WindowSeams::platform(), QWidget* parent = nullptr);
    ~MainWindow() override;

    // The base caption; the window caption is this alone or with one status suffix.
    const QString& baseCaption() const { return Capt; }
    const QString& firstRoundBuffer() const { return Memo2; }
    const QString& lastRoundBuffer() const { return Memo3; }
    // Status lines of pasting, deleting and converting; nothing clears them.
    const QStringList& logLines() const { return Memo4; }

    // The general error report: every error the user must see goes through here.
    void showError(const QString& message);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Building the controls.
    void buildMainControls();
    void buildOptionsPanel();
    QWidget* buildGeneralTab();
    QWidget* buildColourTab();
    QWidget* buildCoordinatesTab();
    QWidget* buildFleetLayoutTab();
    QWidget* buildUpdatesTab();
    // References to the members that hold one side's marker controls.
    struct SideControls {
        QRadioButton*& smiley;
        ArrowSpinBox*& number;
        QLabel*& preview;
        QRadioButton*& text;
        QLineEdit*& edit;
        QButtonGroup*& group;
    };
    void buildSideGroup(QWidget* tab, const SideGroupNames& names, SideControls controls);
    void buildAttackerGroup(QWidget* tab);
    void buildDefenderGroup(QWidget* tab);
    void connectHandlers();
    void connectOptionHandlers();
    void connectUpdateCheck();
    void connectPostPreview();
    void connectShortcutsAndDrops();
    void connectThreadTitle();
    // "Zeichenlimit:" and the count line of a conversion (character_limit_wiring.cpp).
    void buildCharacterLimit(QWidget* shortening);
    void buildCountLine();
    void connectCharacterLimit();
    void refuseTooSmallLimit();
    void showCount(const convert::ConversionResult& result);

    // Controls and option snapshots. A radio group's choices pair each value with its button.
    template <typename Value> using Choices = std::vector<std::pair<Value, QAbstractButton*>>;
    Choices<convert::CoordinateDisplay> coordinateChoices() const;
    Choices<convert::SideMarker> attackerChoices() const;
    Choices<convert::SideMarker> defenderChoices() const;
    Choices<convert::Shortening> shorteningChoices() const;
    Choices<convert::FleetLayout> fleetLayoutChoices() const;
    Choices<convert::MarkupFormat> formatChoices() const;
    void applyOptions(const settings::OptionModel& options);
    void applyConversionOptions(const convert::Options& options);
    void applySideLabels(const convert::Options& options);
    void applySideMarkers(const convert::Options& options);
    void applyFormatToColourEditor(convert::MarkupFormat format);
    settings::OptionModel readOptions() const;
    convert::Options readConversionOptions() const;
    convert::MarkupFormat selectedFormat() const;
    // The window's layout beyond its design size: how each control follows the window.
    enum Follow : unsigned { MovesRight = 1, MovesDown = 2, Widens = 4, Heightens = 8 };
    struct FollowingControl {
        QWidget* control;
        QRect design; // its place at the design size
        unsigned follow;
    };
    void followWindowSize();
    bool optionsPanelShown() const;
    int designWidth() const;
    void showOptionsPanel(bool show);
    void centreOnScreen();
    void appendLog(const QString& line);
    void showLatestLogLine();
    void setStatusCaption(const QString& suffix);
    void seedColours();
    // Replaces the memo with a pasted or dropped text and gives the verdict on it.
    void takeInText(const QString& text);
    void takeInDroppedFile(const QString& path);
    // The post of a conversion into the memo and onto the clipboard, its lines into the log.
    void showConversion(const convert::ConversionResult& result);

    // The post preview, created when first opened.
    void openPreview();
    void placePreviewBesideWindow();
    void refreshPreview();
    void showMemoInPreview();

    // Smiley previews.
    QString smileyPath(int number) const;
    QString loadSmiley(QLabel& image, int number, bool thumbnail);
    void loadStartupPreviews();
    void refreshSidePreview(QLabel& image, int number);

    // Colour editor.
    void showStoredColour(const std::u32string& value);
    void setPreviewColour(const QColor& colour);
    void showPlainColourPreviews();
    // "Wählen" and "Farbe speichern" need a chosen slot; "Wählen" also bbcode.
    void enableColourButtons();
    // Runs a write to the settings file; a failed write goes to the error report.
    bool writeSettings(const std::function<void()>& write);

    // Event handlers, named after their control and event.
    void FormCreate();
    void Button2Click();
    void LMDButton1Click();
    void LMDButton2Click();
    void LMDButton4Click();
    void LMDButton5Click();
    void LMDButton6Click();
    void LMDButton7Click();
    void LMDButton8Click();
    void LMDButton9Click();
    void LMDButton10Click();
    void LMDButton11Click();
    void LMDButton12Click();
    void LMDButton13Click();
    void LMDFill1Click();
    void JvComboBox1Change();
    void LMDRadioButton9Click();
    void LMDRadioButton10Click();
    void LMDRadioButton11Click();
    void LMDRadioButton12Click();
    void LMDSpinEdit1Change();
    void LMDSpinEdit2Change();
    void Timer1Timer();
    void Testupdate();
    void startAutomaticUpdateCheck();
    void updateFound(bool newerFound);
    void updateFailed(const QString& reason);
    // The memo's "Thread-Titel kopieren": the title of the last converted report.
    void copyThreadTitle();

    std::filesystem::path settingsPath_;
    WindowSeams seams_;
    QString Capt;
    QString Memo2;
    QString Memo3;
    QStringList Memo4;
    QColor lastDialogColour_{Qt::black};
    update::UpdateCheck* updateCheck_ = nullptr;
    bool automaticUpdateCheck_ = false; // the running check is the one of the start-up
    PreviewWindow* preview_ = nullptr;
    QString threadTitle_; // of the last converted report

    // The controls keep the names they have always had (tests and the settings rows refer
    // to them); the comment beside each gives its caption or what it is.
    // Main window.
    SideBanner* LMDFill1 = nullptr;       // banner "Tarvolin - V…"; a click opens the about box
    ReportMemo* Memo1 = nullptr;          // the report memo: the pasted report, then the post
    QCheckBox* LMDCheckBox12 = nullptr;   // "SaveKB-Link:"
    QLineEdit* LMDEdit4 = nullptr;        // the link address beside it
    QPushButton* LMDButton2 = nullptr;    // "Einfügen"
    QPushButton* LMDButton3 = nullptr;    // "Bearbeiten & Kopieren" (runs Button2Click)
    QPushButton* LMDButton4 = nullptr;    // "Löschen"
    QPushButton* LMDButton11 = nullptr;   // "Hilfe"
    QPushButton* LMDButton10 = nullptr;   // "Über Tarvolin"
    QPushButton* LMDButton5 = nullptr;    // "Beenden"
    QPushButton* LMDButton1 = nullptr;    // "Optionen", the tall toggle of the options panel
    QTabWidget* JvPageControl1 = nullptr; // the options tabs
    QPushButton* LMDButton6 = nullptr;    // "Optionen speichern"
    QStatusBar* StatusBar1 = nullptr;     // the latest line of the log
    std::vector<FollowingControl> followingControls_;

    // Tab "Allgemein".
    QCheckBox* LMDCheckBox2 = nullptr;        // "Techs entfernen"
    QCheckBox* LMDCheckBox1 = nullptr;        // "Schiffszahl entfernen"
    QCheckBox* LMDCheckBox6 = nullptr;        // "KB einfärben"
    QCheckBox* LMDCheckBox7 = nullptr;        // "KB in Quote-Tags"
    QCheckBox* LMDCheckBox3 = nullptr;        // "ausrichten:"
    QComboBox* JvComboBox2 = nullptr;         // alignment: left, center, right
    QRadioButton* LMDRadioButton9 = nullptr;  // "bbcode"
    QRadioButton* LMDRadioButton10 = nullptr; // "rapitforum"
    QRadioButton* LMDRadioButton12 = nullptr; // "Messenger"
    QButtonGroup* formatGroup_ = nullptr;
    QCheckBox* LMDCheckBox13 = nullptr; // "Bilanz anhängen", in the free room below the formats
    QLineEdit* LMDEdit1 = nullptr;      // shortening "Text:"
    QRadioButton* LMDRadioButton1 = nullptr; // "1. Rund+Text+letzte Runde"
    QRadioButton* LMDRadioButton2 = nullptr; // "Zusammenfassung"
    QButtonGroup* shorteningGroup_ = nullptr;
    QSpinBox* characterLimitBox_ = nullptr; // "Zeichenlimit:", 0 for none
    QLabel* countLine_ = nullptr;           // at the right of the status line: the post's count

    // Tab "Farben".
    QComboBox* JvComboBox1 = nullptr;  // "Objekt:", the colour slot list
    QLabel* LMDLabelFill585 = nullptr; // "Hex:" or "Farbcode:", the label of the colour text
    QLineEdit* LMDEdit90 = nullptr;    // the colour text of the slot
    QLabel* LMDLabelFill587 = nullptr; // colour preview on a white background
    QLabel* LMDLabelFill589 = nullptr; // colour preview on a black background
    QPushButton* LMDButton9 = nullptr; // "Wählen", the colour dialog
    QPushButton* LMDButton7 = nullptr; // "Farbe speichern"
    QPushButton* LMDButton8 = nullptr; // "Standard", the factory colours of the format

    // Tab "Koordinaten".
    QRadioButton* LMDRadioButton3 = nullptr;  // "(1:1:1)", coordinates kept
    QRadioButton* LMDRadioButton4 = nullptr;  // "(x:x:x)", coordinates masked
    QRadioButton* LMDRadioButton5 = nullptr;  // "()", coordinates emptied
    QRadioButton* LMDRadioButton11 = nullptr; // "(        / Text)", side labels
    QLabel* LMDNImage16 = nullptr;            // the smiley inside the "(        / Text)" caption
    QButtonGroup* coordinateGroup_ = nullptr;
    QRadioButton* LMDRadioButton46 = nullptr; // attacker "Smilie"
    ArrowSpinBox* LMDSpinEdit1 = nullptr;     // attacker smiley number
    QLabel* LMDNImage17 = nullptr;            // attacker smiley preview
    QRadioButton* LMDRadioButton47 = nullptr; // attacker "Text"
    QLineEdit* LMDEdit2 = nullptr;            // attacker label text
    QButtonGroup* attackerGroup_ = nullptr;
    QRadioButton* LMDRadioButton48 = nullptr; // defender "Smilie"
    ArrowSpinBox* LMDSpinEdit2 = nullptr;     // defender smiley number
    QLabel* LMDNImage18 = nullptr;            // defender smiley preview
    QRadioButton* LMDRadioButton49 = nullptr; // defender "Text"
    QLineEdit* LMDEdit3 = nullptr;            // defender label text
    QButtonGroup* defenderGroup_ = nullptr;
    QLineEdit* LMDEdit5 = nullptr; // "Smiley-Adresse:", the folder of the posts' smileys

    // Tab "Typenanzeige".
    QRadioButton* LMDRadioButton7 = nullptr; // "Nebeneinander"
    QRadioButton* LMDRadioButton6 = nullptr; // "Old School"
    QRadioButton* LMDRadioButton8 = nullptr; // "Untereinander"
    QButtonGroup* fleetLayoutGroup_ = nullptr;

    // Tab " Updates ".
    static inline const QString updatesTabCaption = QStringLiteral(" &Updates ");
    QCheckBox* LMDCheckBox5 = nullptr;  // "Automatisch nach Updates suchen"
    QPushButton* LMDButton12 = nullptr; // "Jetzt nach Updates suchen"
    QPlainTextEdit* LMDMemo1 = nullptr; // "Suchergebnis:", the update check's log
    QPushButton* LMDButton13 = nullptr; // "Downloadseite öffnen"
    QTimer* Timer1 = nullptr;           // blinks the " Updates " tab once a newer version was found
};

} // namespace tarvolin::app
