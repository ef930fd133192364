// "Zeichenlimit:" in the window: kept by "Optionen speichern", a stored value it cannot take
// logged, a typed one below the smallest refused, and the count line and what would make an
// over-long post fit shown after a conversion.
#include "window_fixture.hpp"

#include "app/memo_text.hpp"
#include "convert/conversion.hpp"
#include "settings/ini_colour_source.hpp"

#include <QLabel>
#include <QSpinBox>
#include <QTest>

namespace tarvolin::app::test {
namespace {

using CharacterLimit = WindowTest;

// Selecting everything first makes the typed digits replace the shown value; Enter then commits
// them.
void typeLimit(QSpinBox& box, const QString& digits) {
    box.selectAll();
    QTest::keyClicks(&box, digits);
    QTest::keyClick(&box, Qt::Key_Enter);
}

TEST_F(CharacterLimit, IsSavedAndRestored) {
    openWindow();
    typeLimit(*control<QSpinBox>(ui::characterLimitBox), "12000");
    click(ui::saveOptionsButton);
    EXPECT_NE(settingsBytes().find("Zeichenlimit=12000\r\n"), std::string::npos);
    restart();
    EXPECT_EQ(control<QSpinBox>(ui::characterLimitBox)->value(), 12000);
}

TEST_F(CharacterLimit, AStoredValueItCannotTakeIsNoLimitAndLogged) {
    writeSettings("[Optionen]\r\nZeichenlimit=150\r\n");
    openWindow();
    // 150 is below the smallest limit of 200, so the box shows 0, which stands for no limit, and
    // the log gives the reason.
    EXPECT_EQ(control<QSpinBox>(ui::characterLimitBox)->value(), 0);
    EXPECT_TRUE(window->logLines().contains(
        QStringLiteral("Zeichenlimit „150“ aus den Einstellungen gilt nicht (mindestens 200 "
                       "Zeichen, 0 für kein Limit): kein Limit.")))
        << window->logLines().join('\n').toStdString();
}

TEST_F(CharacterLimit, ATypedLimitBelowTheSmallestIsRefused) {
    openWindow();
    typeLimit(*control<QSpinBox>(ui::characterLimitBox), "150");
    // A typed 150 is refused the same way: the box holds 0 and the status line names both allowed
    // choices.
    EXPECT_EQ(control<QSpinBox>(ui::characterLimitBox)->value(), 0);
    EXPECT_EQ(statusLineInFull(),
              QStringLiteral("Zeichenlimit 150 ist zu klein: mindestens 200 Zeichen, oder 0 für "
                             "kein Limit."));
}

TEST_F(CharacterLimit, AConversionShowsItsCountAndWhatWouldFit) {
    openWindow();
    typeLimit(*control<QSpinBox>(ui::characterLimitBox), "2000");
    const QString report = fixtureReport("acs_16v16_six_rounds_tabs_all_types.txt");
    putOnClipboard(report);
    click(ui::pasteButton);
    click(ui::convertButton);

    // The expected result comes from the engine directly, with the options and colours of the same
    // settings file and a limit of 2000, so the window's count line, status line and memo must all
    // match it.
    convert::Options options = settings::loadOptions(settings::IniFile(settingsPath())).conversion;
    options.characterLimit = 2000;
    const settings::IniColourSource colours{settings::IniFile(settingsPath())};
    std::u32string input;
    // A carriage return goes before each line feed, giving the engine CRLF line ends; the memo is
    // compared through withNewlines.
    for (const char32_t c : toEngineText(report)) {
        if (c == U'\n') {
            input += U'\r';
        }
        input += c;
    }
    const auto result = convert::convertReport(input, options, colours);
    // More than one message means the post did not fit 2000 characters and was split, so the count
    // line ends with the number of parts.
    ASSERT_GT(result.messages.size(), 1U);
    EXPECT_EQ(control<QLabel>(ui::countLine)->text(), fromEngineText(result.countLine));
    EXPECT_TRUE(control<QLabel>(ui::countLine)
                    ->text()
                    .endsWith(QStringLiteral(", %1 Teile").arg(result.messages.size())));
    EXPECT_EQ(statusLineInFull(), fromEngineText(result.fitSuggestion));
    EXPECT_EQ(memo()->toPlainText(), withNewlines(result.post));
}

} // namespace
} // namespace tarvolin::app::test
