/*
 * Picks the POSIX location of the settings file from the environment, falling back to the user
 * database for the home folder.
 */
#include "settings/ini_file.hpp"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace tarvolin::settings {

// $XDG_CONFIG_HOME/tarvolin.ini, or ~/.config/tarvolin.ini: there is no drive C: here.
std::filesystem::path defaultSettingsPath() {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    // An unset or relative XDG_CONFIG_HOME is ignored, and the home-folder path below is used.
    if (configHome != nullptr && configHome[0] == '/') {
        return std::filesystem::path(configHome) / "tarvolin.ini";
    }
    const char* home = std::getenv("HOME");
    // When HOME is unset or empty, it is looked up in the password database. If that also fails,
    // home is empty and the result is the relative path ".config/tarvolin.ini".
    if (home == nullptr || home[0] == '\0') {
        const passwd* user = ::getpwuid(::getuid());
        home = user != nullptr ? user->pw_dir : "";
    }
    return std::filesystem::path(home) / ".config" / "tarvolin.ini";
}

} // namespace tarvolin::settings
