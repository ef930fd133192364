#pragma once

#include <filesystem>
#include <string>

namespace tarvolin::cli {

// The text of --help in UTF-8: usage, every flag with the window caption it stands for,
// and the exit statuses. Names the settings file read when --settings is not given.
std::string helpText(const std::filesystem::path& defaultSettingsFile);

// The line of --version in UTF-8.
std::string versionText();

} // namespace tarvolin::cli
