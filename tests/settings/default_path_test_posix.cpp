/*
 * Tests defaultSettingsPath on POSIX by fixing HOME and setting or clearing XDG_CONFIG_HOME for
 * each row. The path is tarvolin.ini inside XDG_CONFIG_HOME when that is absolute, and inside
 * HOME/.config when it is unset, empty or relative.
 */
#include "settings/ini_file.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace tarvolin::settings {
namespace {

// Sets an environment variable for the life of the object, then puts back the old value.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string because a later setenv or unsetenv may invalidate
        // the pointer that getenv returned.
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

  private:
    // Only the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char* name_;
    std::optional<std::string> old_;
};

struct PathRow {
    const char* name;
    const char* configHome; // nullptr: not set
    const char* expected;
};

class DefaultSettingsPath : public testing::TestWithParam<PathRow> {};

TEST_P(DefaultSettingsPath, FollowsTheConfigFolderConvention) {
    const ScopedVariable home("HOME", "/home/spieler");
    // Declared after home, so it is destroyed and restored first. A null row value unsets the
    // variable for the test.
    const ScopedVariable configHome("XDG_CONFIG_HOME", GetParam().configHome);
    EXPECT_EQ(defaultSettingsPath(), std::filesystem::path(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DefaultSettingsPath,
    testing::Values(PathRow{"ConfigHomeSet", "/srv/konfig", "/srv/konfig/tarvolin.ini"},
                    PathRow{"ConfigHomeUnset", nullptr, "/home/spieler/.config/tarvolin.ini"},
                    PathRow{"ConfigHomeEmpty", "", "/home/spieler/.config/tarvolin.ini"},
                    PathRow{"RelativeConfigHomeIgnored", "konfig",
                            "/home/spieler/.config/tarvolin.ini"}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tarvolin::settings
