#pragma once

// One settings file per fuzzing process, in a folder of its own under the temporary folder
// (the fuzz script points TMPDIR at a memory file system, so the flushes of every write
// cost nothing). Each input overwrites the file's bytes.

#include "temporary_folder.hpp"

#include <filesystem>
#include <string>
#include <string_view>

namespace tarvolin::fuzz {

class ScratchSettings {
  public:
    const std::filesystem::path& path() const { return path_; }

    void write(std::string_view bytes) const { test::writeBytes(path_, bytes); }
    std::string read() const { return test::readBytes(path_); }

  private:
    test::TemporaryFolder folder_{"tarvolin-fuzz-"};
    std::filesystem::path path_ = folder_.path() / "tarvolin.ini";
};

// Lives for the whole process, so its folder is removed when the fuzzer exits normally.
inline const ScratchSettings& scratchSettings() {
    static const ScratchSettings scratch;
    return scratch;
}

} // namespace tarvolin::fuzz
