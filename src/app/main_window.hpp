#pragma once

#include "window_seams.hpp"

#include "convert/options.hpp"
#include "convert/report_intake.hpp"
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
    const QString& baseCaption() const { return baseCaption_; }
    const QString& firstRoundBuffer() const { return firstRoundBuffer_; }
    const QString& lastRoundBuffer() const { return lastRoundBuffer_; }
    // Status lines of pasting, deleting and converting; nothing clears them.
    const QStringList& logLines() const { return logLines_; }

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
    void connectMessageSequence();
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
    // The caption's verdict on the memo's text.
    void showVerdict(convert::PastedText verdict);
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

    // Event handlers, named after their control and event; the comment gives the name each
    // handler has always had.
    void startUp();                       // FormCreate
    void onConvertClicked();              // Button2Click
    void onOptionsToggleClicked();        // LMDButton1Click
    void onPasteClicked();                // LMDButton2Click
    void onDeleteClicked();               // LMDButton4Click
    void onQuitClicked();                 // LMDButton5Click
    void onSaveOptionsClicked();          // LMDButton6Click
    void onSaveColourClicked();           // LMDButton7Click
    void onStandardColoursClicked();      // LMDButton8Click
    void onChooseColourClicked();         // LMDButton9Click
    void onAboutClicked();                // LMDButton10Click
    void onHelpClicked();                 // LMDButton11Click
    void onCheckUpdatesClicked();         // LMDButton12Click
    void onDownloadPageClicked();         // LMDButton13Click
    void onBannerClicked();               // LMDFill1Click
    void onColourSlotChosen();            // JvComboBox1Change
    void onBbcodeClicked();               // LMDRadioButton9Click
    void onRapitforumClicked();           // LMDRadioButton10Click
    void onSideLabelsClicked();           // LMDRadioButton11Click
    void onMessengerClicked();            // LMDRadioButton12Click
    void onAttackerSmileyNumberChanged(); // LMDSpinEdit1Change
    void onDefenderSmileyNumberChanged(); // LMDSpinEdit2Change
    void onUpdatesTabBlink();             // Timer1Timer
    void startUpdateCheck();              // Testupdate
    void startAutomaticUpdateCheck();
    void updateFound(bool newerFound);
    void updateFailed(const QString& reason);
    // The memo's "Thread-Titel kopieren": the title of the last converted report.
    void copyThreadTitle();
    // "Discord": the colour editor takes "#RRGGBB" codes, as for bbcode.
    void onDiscordClicked();

    // A post of several messages is handed out one by one: "Bearbeiten & Kopieren" puts the
    // first on the clipboard, the button beside it each next one, until the memo changes.
    void handOutMessages(const convert::ConversionResult& result);
    void copyNextMessage();
    void endMessageSequence();
    void showNextMessageButton(bool shown);

    std::filesystem::path settingsPath_;
    WindowSeams seams_;
    QString baseCaption_;      // Capt
    QString firstRoundBuffer_; // Memo2
    QString lastRoundBuffer_;  // Memo3
    QStringList logLines_;     // Memo4
    QColor lastDialogColour_{Qt::black};
    update::UpdateCheck* updateCheck_ = nullptr;
    bool automaticUpdateCheck_ = false; // the running check is the one of the start-up
    PreviewWindow* preview_ = nullptr;
    QPushButton* nextMessageButton_ = nullptr; // LMDButton14, "Nächste Nachricht (2/3)"
    QRect deleteButtonPlace_;                  // where "Löschen" stands without it
    QStringList messages_;                     // of the post in the memo
    qsizetype messagesHandedOut_ = 0;
    convert::MarkupFormat messagesFormat_ = convert::MarkupFormat::Bbcode; // names them
    QString threadTitle_; // of the last converted report

    // Each control's Qt object name is the name it has always had (the tests find it by that
    // name); the comment beside each member gives that name and the control's caption.
    // Main window.
    SideBanner* banner_ = nullptr;             // LMDFill1, "Tarvolin - V…"; opens the about box
    ReportMemo* reportMemo_ = nullptr;         // Memo1: the pasted report, then the post
    QCheckBox* reportLinkCheckBox_ = nullptr;  // LMDCheckBox12, "SaveKB-Link:"
    QLineEdit* reportLinkEdit_ = nullptr;      // LMDEdit4, the link address beside it
    QPushButton* pasteButton_ = nullptr;       // LMDButton2, "Einfügen"
    QPushButton* convertButton_ = nullptr;     // LMDButton3, "Bearbeiten & Kopieren"
    QPushButton* deleteButton_ = nullptr;      // LMDButton4, "Löschen"
    QPushButton* helpButton_ = nullptr;        // LMDButton11, "Hilfe"
    QPushButton* aboutButton_ = nullptr;       // LMDButton10, "Über Tarvolin"
    QPushButton* quitButton_ = nullptr;        // LMDButton5, "Beenden"
    QPushButton* optionsToggle_ = nullptr;     // LMDButton1, "Optionen", the tall toggle
    QTabWidget* optionsTabs_ = nullptr;        // JvPageControl1
    QPushButton* saveOptionsButton_ = nullptr; // LMDButton6, "Optionen speichern"
    QStatusBar* statusLine_ = nullptr;         // StatusBar1, the latest line of the log
    std::vector<FollowingControl> followingControls_;

    // Tab "Allgemein".
    QCheckBox* removeTechsCheckBox_ = nullptr;     // LMDCheckBox2, "Techs entfernen"
    QCheckBox* removeShipCountCheckBox_ = nullptr; // LMDCheckBox1, "Schiffszahl entfernen"
    QCheckBox* colourizeCheckBox_ = nullptr;       // LMDCheckBox6, "KB einfärben"
    QCheckBox* quoteTagsCheckBox_ = nullptr;       // LMDCheckBox7, "KB in Quote-Tags"
    QCheckBox* alignCheckBox_ = nullptr;           // LMDCheckBox3, "ausrichten:"
    QComboBox* alignmentList_ = nullptr;           // JvComboBox2: left, center, right
    QRadioButton* bbcodeRadio_ = nullptr;          // LMDRadioButton9, "bbcode"
    QRadioButton* rapitforumRadio_ = nullptr;      // LMDRadioButton10, "rapitforum"
    QRadioButton* messengerRadio_ = nullptr;       // LMDRadioButton12, "Messenger"
    QRadioButton* discordRadio_ = nullptr;         // LMDRadioButton13, "Discord"
    QButtonGroup* formatGroup_ = nullptr;
    // LMDCheckBox13, "Bilanz anhängen", in the free room below the formats.
    QCheckBox* balanceCheckBox_ = nullptr;
    QLineEdit* shorteningTextEdit_ = nullptr;        // LMDEdit1, shortening "Text:"
    QRadioButton* firstAndLastRoundRadio_ = nullptr; // LMDRadioButton1, "1. Rund+Text+…"
    QRadioButton* summaryRadio_ = nullptr;           // LMDRadioButton2, "Zusammenfassung"
    QButtonGroup* shorteningGroup_ = nullptr;
    QSpinBox* characterLimitBox_ = nullptr; // "Zeichenlimit:", 0 for none
    QLabel* countLine_ = nullptr;           // at the right of the status line: the post's count

    // Tab "Farben".
    QComboBox* colourSlotList_ = nullptr;          // JvComboBox1, "Objekt:"
    QLabel* colourTextLabel_ = nullptr;            // LMDLabelFill585, "Hex:" or "Farbcode:"
    QLineEdit* colourTextEdit_ = nullptr;          // LMDEdit90, the colour text of the slot
    QLabel* lightColourPreview_ = nullptr;         // LMDLabelFill587, "Farbe" on a white background
    QLabel* darkColourPreview_ = nullptr;          // LMDLabelFill589, "Farbe" on a black background
    QPushButton* chooseColourButton_ = nullptr;    // LMDButton9, "Wählen", the colour dialog
    QPushButton* saveColourButton_ = nullptr;      // LMDButton7, "Farbe speichern"
    QPushButton* standardColoursButton_ = nullptr; // LMDButton8, "Standard"

    // Tab "Koordinaten".
    QRadioButton* keepCoordinatesRadio_ = nullptr;  // LMDRadioButton3, "(1:1:1)"
    QRadioButton* maskCoordinatesRadio_ = nullptr;  // LMDRadioButton4, "(x:x:x)"
    QRadioButton* emptyCoordinatesRadio_ = nullptr; // LMDRadioButton5, "()"
    QRadioButton* sideLabelsRadio_ = nullptr;       // LMDRadioButton11, "(        / Text)"
    QLabel* sideLabelsSmiley_ = nullptr;            // LMDNImage16, in that caption's blank
    QButtonGroup* coordinateGroup_ = nullptr;
    QRadioButton* attackerSmileyRadio_ = nullptr;  // LMDRadioButton46, attacker "Smilie"
    ArrowSpinBox* attackerSmileyNumber_ = nullptr; // LMDSpinEdit1
    QLabel* attackerSmileyPreview_ = nullptr;      // LMDNImage17
    QRadioButton* attackerTextRadio_ = nullptr;    // LMDRadioButton47, attacker "Text"
    QLineEdit* attackerTextEdit_ = nullptr;        // LMDEdit2
    QButtonGroup* attackerGroup_ = nullptr;
    QRadioButton* defenderSmileyRadio_ = nullptr;  // LMDRadioButton48, defender "Smilie"
    ArrowSpinBox* defenderSmileyNumber_ = nullptr; // LMDSpinEdit2
    QLabel* defenderSmileyPreview_ = nullptr;      // LMDNImage18
    QRadioButton* defenderTextRadio_ = nullptr;    // LMDRadioButton49, defender "Text"
    QLineEdit* defenderTextEdit_ = nullptr;        // LMDEdit3
    QButtonGroup* defenderGroup_ = nullptr;
    QLineEdit* smileyAddressEdit_ = nullptr; // LMDEdit5, "Smiley-Adresse:", the smileys' folder

    // Tab "Typenanzeige".
    QRadioButton* sideBySideRadio_ = nullptr; // LMDRadioButton7, "Nebeneinander"
    QRadioButton* oldSchoolRadio_ = nullptr;  // LMDRadioButton6, "Old School"
    QRadioButton* stackedRadio_ = nullptr;    // LMDRadioButton8, "Untereinander"
    QButtonGroup* fleetLayoutGroup_ = nullptr;

    // Tab " Updates ".
    static inline const QString updatesTabCaption = QStringLiteral(" &Updates ");
    QCheckBox* autoUpdateCheckBox_ = nullptr;   // LMDCheckBox5, "Automatisch nach Updates …"
    QPushButton* checkUpdatesButton_ = nullptr; // LMDButton12, "Jetzt nach Updates suchen"
    QPlainTextEdit* updateLog_ = nullptr;       // LMDMemo1, "Suchergebnis:"
    QPushButton* downloadPageButton_ = nullptr; // LMDButton13, "Downloadseite öffnen"
    // Timer1: blinks the " Updates " tab once a newer version was found.
    QTimer* updatesTabBlinkTimer_ = nullptr;
};

} // namespace tarvolin::app
