#include "settings/ini_file.hpp"

namespace tarvolin::settings {

// One fixed file for every user, where the settings have always been on Windows.
std::filesystem::path defaultSettingsPath() {
    return std::filesystem::path(L"c:\\tarvolin.ini");
}

} // namespace tarvolin::settings
