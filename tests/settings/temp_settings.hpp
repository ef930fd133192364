#pragma once

#include "common/text_codec.hpp"
#include "common/utf8_path.hpp"
#include "temporary_folder.hpp"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace tarvolin::settings::test {

using tarvolin::test::readBytes;
using tarvolin::test::writeBytes;

// A temporary folder for a settings file.
class TempFolder : public tarvolin::test::TemporaryFolder {
  public:
    std::filesystem::path settingsPath() const { return path() / "tarvolin.ini"; }
};

// The names of the folder's entries in UTF-8, sorted.
inline std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(codec::utf8FromPath(entry.path().filename()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

inline std::string utf8(const std::u32string& text) {
    return codec::encodeUtf8(text);
}

} // namespace tarvolin::settings::test
