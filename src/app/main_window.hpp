#pragma once

#include "window_seams.hpp"

#include "convert/options.hpp"
#include "settings/ini_file.hpp"
#include "settings/option_model.hpp"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <exception>
#include <filesystem>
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
class QTabWidget;
class QTimer;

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
    static constexpr int wideWidth = 887;   // client width with the options panel shown
    static constexpr int narrowWidth = 534; // and with it hidden
    static constexpr int clientHeight = 312;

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
    void applyFormatToColourEditor(convert::MarkupFormat format);
    settings::OptionModel readOptions() const;
    convert::Options readConversionOptions() const;
    convert::MarkupFormat selectedFormat() const;
    void setClientWidth(int width);
    void centreOnScreen();
    void appendLog(const QString& line);
    void setStatusCaption(const QString& suffix);
    void seedColours();
    // Replaces the memo with a pasted or dropped text and gives the verdict on it.
    void takeInText(const QString& text);
    void takeInDroppedFile(const QString& path);

    // The post preview, created when first opened.
    void openPreview();
    void refreshPreview();
    void showMemoInPreview();

    // Smiley previews.
    QString smileyPath(int number) const;
    QString loadSmiley(QLabel& image, int number, bool thumbnail);
    void loadStartupPreviews();
    void refreshSidePreview(QLabel& image, int number);

    // Colour editor.
    void showColourPreview(const QString& colourText);
    void showStoredColour(const std::u32string& value);
    void setPreviewColour(const QColor& colour);
    void reportSettingsError(const std::exception& error);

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
    void updateFound(bool newerFound);

    std::filesystem::path settingsPath_;
    WindowSeams seams_;
    QString Capt;
    QString Memo2;
    QString Memo3;
    QStringList Memo4;
    QColor lastDialogColour_{Qt::black};
    update::UpdateCheck* updateCheck_ = nullptr;
    PreviewWindow* preview_ = nullptr;

    // Main window.
    SideBanner* LMDFill1 = nullptr;
    ReportMemo* Memo1 = nullptr;
    QCheckBox* LMDCheckBox12 = nullptr;
    QLineEdit* LMDEdit4 = nullptr;
    QPushButton* LMDButton2 = nullptr;
    QPushButton* LMDButton3 = nullptr;
    QPushButton* LMDButton4 = nullptr;
    QPushButton* LMDButton11 = nullptr;
    QPushButton* LMDButton10 = nullptr;
    QPushButton* LMDButton5 = nullptr;
    QPushButton* LMDButton1 = nullptr;
    QTabWidget* JvPageControl1 = nullptr;
    QPushButton* LMDButton6 = nullptr;

    // Tab "Allgemein".
    QCheckBox* LMDCheckBox2 = nullptr;
    QCheckBox* LMDCheckBox1 = nullptr;
    QCheckBox* LMDCheckBox6 = nullptr;
    QCheckBox* LMDCheckBox7 = nullptr;
    QCheckBox* LMDCheckBox3 = nullptr;
    QComboBox* JvComboBox2 = nullptr;
    QRadioButton* LMDRadioButton9 = nullptr;
    QRadioButton* LMDRadioButton10 = nullptr;
    QRadioButton* LMDRadioButton12 = nullptr;
    QButtonGroup* formatGroup_ = nullptr;
    QLineEdit* LMDEdit1 = nullptr;
    QRadioButton* LMDRadioButton1 = nullptr;
    QRadioButton* LMDRadioButton2 = nullptr;
    QButtonGroup* shorteningGroup_ = nullptr;

    // Tab "Farben".
    QComboBox* JvComboBox1 = nullptr;
    QLabel* LMDLabelFill585 = nullptr;
    QLineEdit* LMDEdit90 = nullptr;
    QLabel* LMDLabelFill587 = nullptr;
    QLabel* LMDLabelFill589 = nullptr;
    QPushButton* LMDButton9 = nullptr;
    QPushButton* LMDButton7 = nullptr;
    QPushButton* LMDButton8 = nullptr;

    // Tab "Koordinaten".
    QRadioButton* LMDRadioButton3 = nullptr;
    QRadioButton* LMDRadioButton4 = nullptr;
    QRadioButton* LMDRadioButton5 = nullptr;
    QRadioButton* LMDRadioButton11 = nullptr;
    QLabel* LMDNImage16 = nullptr;
    QButtonGroup* coordinateGroup_ = nullptr;
    QRadioButton* LMDRadioButton46 = nullptr;
    ArrowSpinBox* LMDSpinEdit1 = nullptr;
    QLabel* LMDNImage17 = nullptr;
    QRadioButton* LMDRadioButton47 = nullptr;
    QLineEdit* LMDEdit2 = nullptr;
    QButtonGroup* attackerGroup_ = nullptr;
    QRadioButton* LMDRadioButton48 = nullptr;
    ArrowSpinBox* LMDSpinEdit2 = nullptr;
    QLabel* LMDNImage18 = nullptr;
    QRadioButton* LMDRadioButton49 = nullptr;
    QLineEdit* LMDEdit3 = nullptr;
    QButtonGroup* defenderGroup_ = nullptr;

    // Tab "Typenanzeige".
    QRadioButton* LMDRadioButton7 = nullptr;
    QRadioButton* LMDRadioButton6 = nullptr;
    QRadioButton* LMDRadioButton8 = nullptr;
    QButtonGroup* fleetLayoutGroup_ = nullptr;

    // Tab " Updates ".
    QCheckBox* LMDCheckBox5 = nullptr;
    QPushButton* LMDButton12 = nullptr;
    QPlainTextEdit* LMDMemo1 = nullptr;
    QPushButton* LMDButton13 = nullptr;
    QTimer* Timer1 = nullptr;
};

} // namespace tarvolin::app
