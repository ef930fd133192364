#pragma once

// One settings file per fuzzing process, in a folder of its own under the temporary folder
// (the fuzz script points TMPDIR at a memory file system, so the flushes of every write
// cost nothing). Each input overwrites the file's bytes.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace tarvolin::fuzz {

class ScratchSettings {
  public:
    ScratchSettings() {
        std::string name =
            (std::filesystem::temp_directory_path() / "tarvolin-fuzz-XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr) {
            std::abort();
        }
        folder_ = name;
        path_ = folder_ / "tarvolin.ini";
    }
    ScratchSettings(const ScratchSettings&) = delete;
    ScratchSettings& operator=(const ScratchSettings&) = delete;
    ~ScratchSettings() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

    void write(std::string_view bytes) const {
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::abort();
        }
    }

    std::string read() const {
        std::ifstream in(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

  private:
    std::filesystem::path folder_;
    std::filesystem::path path_;
};

// Lives for the whole process, so its folder is removed when the fuzzer exits normally.
inline const ScratchSettings& scratchSettings() {
    static const ScratchSettings scratch;
    return scratch;
}

} // namespace tarvolin::fuzz
