#include "settings/ini_file.hpp"

#include <gtest/gtest.h>

namespace tarvolin::settings {
namespace {

// One file for every user, on drive C:, whoever runs the program and from where.
TEST(DefaultSettingsPath, IsTarvolinIniOnDriveC) {
    EXPECT_EQ(defaultSettingsPath().native(), std::wstring(L"c:\\tarvolin.ini"));
}

} // namespace
} // namespace tarvolin::settings
