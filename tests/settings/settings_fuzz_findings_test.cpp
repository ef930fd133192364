// Files the settings fuzzers found mishandled, kept as cases of the normal suite.

#include "settings/ini_file.hpp"
#include "temp_settings.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvolin::settings {
namespace {

using test::readBytes;
using test::TempFolder;
using test::writeBytes;

struct KeyAdded {
    std::string name;
    std::string before;
    std::string after;
};

class SettingsFuzzFinding : public testing::TestWithParam<KeyAdded> {
  protected:
    TempFolder folder;
};

// A file whose first line break is a lone "\r" takes that break for a new key's line; the
// empty "\n" line that follows must stay a line of its own and not merge into "\r\n".
TEST_P(SettingsFuzzFinding, NewKeyKeepsEveryOtherLine) {
    writeBytes(folder.settingsPath(), GetParam().before);
    const IniFile file(folder.settingsPath());
    file.writeBool(U"Smilie", U"Text", true);
    EXPECT_EQ(readBytes(folder.settingsPath()), GetParam().after);
    EXPECT_TRUE(file.readBool(U"Smilie", U"Text", false));
}

INSTANTIATE_TEST_SUITE_P(
    MixedLineBreaks, SettingsFuzzFinding,
    testing::ValuesIn(std::vector<KeyAdded>{
        {"EmptyLfLineAfterTheSection", "[Smilie]\r}\n\n", "[Smilie]\r}\nText=1\r\n\n"},
        {"EmptyLfLineBeforeTheNextSection", "[Smilie]\ra=1\r\n\n[T]",
         "[Smilie]\ra=1\r\nText=1\r\n\n[T]"},
        {"LoneCrLinesStayAsTheyWere", "[Smilie]\ra=1\r\r[T]", "[Smilie]\ra=1\rText=1\r\r[T]"},
    }),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tarvolin::settings
