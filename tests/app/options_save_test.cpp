#include "window_fixture.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <fstream>
#include <functional>
#include <map>

namespace tarvolin::app::test {
namespace {

using test::PrintTo;

// The side marker choices are not kept in the file: restoring the coordinate choice decides them.
const QStringList unstoredButtons = {"LMDRadioButton46", "LMDRadioButton47", "LMDRadioButton48",
                                     "LMDRadioButton49"};

// What the user sees of every option the settings file keeps, by control.
std::map<QString, QString> storedOptionStates(const MainWindow& window) {
    std::map<QString, QString> states;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->isCheckable() && !unstoredButtons.contains(button->objectName())) {
            states[button->objectName()] = button->isChecked() ? "checked" : "unchecked";
        }
    }
    for (const char* edit : {"LMDEdit1", "LMDEdit2", "LMDEdit3"}) {
        states[edit] = window.findChild<QLineEdit*>(edit)->text();
    }
    for (const char* spin : {"LMDSpinEdit1", "LMDSpinEdit2"}) {
        states[spin] = QString::number(window.findChild<QSpinBox*>(spin)->value());
    }
    states["JvComboBox2"] = window.findChild<QComboBox*>("JvComboBox2")->currentText();
    states["width"] = QString::number(window.width());
    return states;
}

class SaveOptions;

struct ChangeRow {
    std::string name;
    std::function<void(SaveOptions&)> change;
};

class SaveOptions : public WindowTest, public testing::WithParamInterface<ChangeRow> {
  public:
    using WindowTest::click;
    void type(const QString& name, const QString& text) {
        control<QLineEdit>(name)->selectAll();
        QTest::keyClicks(control<QLineEdit>(name), text);
    }
    void pressUp(const QString& name, int times) {
        for (int i = 0; i < times; ++i) {
            QTest::keyClick(control<QSpinBox>(name), Qt::Key_Up);
        }
    }
    void chooseAlignment(int index) { control<QComboBox>("JvComboBox2")->setCurrentIndex(index); }
};

TEST_P(SaveOptions, RestartRestoresEveryOption) {
    openWindow();
    const auto factory = storedOptionStates(*window);
    GetParam().change(*this);
    const auto saved = storedOptionStates(*window);
    ASSERT_NE(saved, factory);

    click("LMDButton6");
    restart();

    EXPECT_EQ(storedOptionStates(*window), saved);
    EXPECT_TRUE(errors.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Rows, SaveOptions,
                         testing::Values(ChangeRow{"RapitforumAndEveryCheckBox",
                                                   [](SaveOptions& t) {
                                                       for (const char* box :
                                                            {"LMDCheckBox2", "LMDCheckBox1",
                                                             "LMDCheckBox6", "LMDCheckBox7",
                                                             "LMDCheckBox3", "LMDCheckBox12",
                                                             "LMDCheckBox5", "LMDCheckBox13"}) {
                                                           t.click(box);
                                                       }
                                                       t.chooseAlignment(1);
                                                       t.click("LMDRadioButton10");
                                                       t.click("LMDRadioButton2");
                                                       t.click("LMDRadioButton4");
                                                       t.click("LMDRadioButton6");
                                                       t.type("LMDEdit1", "Bumm");
                                                       t.type("LMDEdit2", "Ich");
                                                       t.type("LMDEdit3", "Du");
                                                       t.pressUp("LMDSpinEdit1", 4);
                                                       t.pressUp("LMDSpinEdit2", 6);
                                                       t.click("LMDButton1");
                                                   }},
                                         ChangeRow{"MessengerKeptCoordinatesListLayoutRight",
                                                   [](SaveOptions& t) {
                                                       t.click("LMDRadioButton12");
                                                       t.click("LMDRadioButton3");
                                                       t.click("LMDRadioButton8");
                                                       t.chooseAlignment(2);
                                                       t.type("LMDEdit1", "");
                                                   }},
                                         ChangeRow{"ImageMarkersAfterEmptyCoordinates",
                                                   [](SaveOptions& t) {
                                                       t.click("LMDRadioButton5");
                                                       t.click("LMDRadioButton11");
                                                       t.pressUp("LMDSpinEdit2", 14);
                                                   }}),
                         [](const auto& info) { return info.param.name; });

using SaveOptionsFile = WindowTest;

TEST_F(SaveOptionsFile, WritesTheOptionKeysInTheirOrder) {
    openWindow();
    click("LMDButton6");
    EXPECT_EQ(linesOfSection(settingsBytes(), "Optionen"),
              QStringList({"Techs=0",         "Schiffszahl=0", "Nebeneinander=1", "OldSchool=0",
                           "Untereinander=0", "Format=0",      "Quote=0",         "Ausrichten=0",
                           "kurz=1",          "extremkurz=0",  "bbcode=1",        "Messenger=0",
                           "SaveKB=0",        "Ausrichtung=0", "Text=Kabooom",    "Koords=0",
                           "Koordsxx=0",      "Koords()=0",    "Smilie=1",        "autoupdate=1",
                           "Bilanz=0"}));
    EXPECT_EQ(linesOfSection(settingsBytes(), "Smilie"),
              QStringList({"Angreifer=3", "Verteidiger=1", "Text1=", "Text2="}));
}

// No stored value may change behind the user's back: saving writes what the window shows.
TEST_F(SaveOptionsFile, SavingUnchangedOptionsKeepsTheStoredValues) {
    writeSettings("[Optionen]\r\nSchiffszahl=1\r\nText=Hallo\r\nautoupdate=0\r\nbbcode=0\r\n"
                  "[Smilie]\r\nVerteidiger=7\r\n");
    openWindow();
    click("LMDButton6");
    const QStringList options = linesOfSection(settingsBytes(), "Optionen");
    for (const char* line :
         {"Schiffszahl=1", "Text=Hallo", "autoupdate=0", "bbcode=0", "Messenger=0"}) {
        EXPECT_TRUE(options.contains(line)) << line;
    }
    EXPECT_TRUE(linesOfSection(settingsBytes(), "Smilie").contains("Verteidiger=7"));
}

TEST_F(SaveOptionsFile, FailedWritesAreReportedAndTheWindowGoesOn) {
    std::ofstream(folder.filePath("datei").toStdString()) << "kein Ordner";
    settingsFile = folder.filePath("datei/tarvolin.ini").toStdString();
    MainWindow& shown = openWindow();
    const QString message =
        QStringLiteral("In %1 kann nicht geschrieben werden. Ein Teil des Pfades ist kein Ordner.")
            .arg(QString::fromStdString(settingsFile.string()));
    errors.clear();

    click("LMDButton6");
    click("LMDButton1");

    EXPECT_EQ(errors, QStringList({message, message}));
    EXPECT_EQ(shown.width(), MainWindow::wideWidth);
}

} // namespace
} // namespace tarvolin::app::test
