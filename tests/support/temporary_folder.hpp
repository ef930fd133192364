#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tarvolin::test {

// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes. The tests and the fuzz targets keep their settings files and scratch files in
// one each.
class TemporaryFolder {
  public:
    // The folder's name is the prefix followed by a random number.
    explicit TemporaryFolder(std::string_view prefix = "tarvolin-");
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }

    // Removes the folder and everything in it now; false when something stayed. On Windows a
    // file stays busy for a moment after the program that had it open has ended (Wine's
    // server, a virus scanner), so removing is tried again for up to a second.
    bool remove();

  private:
    std::filesystem::path path_;
    bool removed_ = false;
};

// The file's bytes; empty when it cannot be read.
std::string readBytes(const std::filesystem::path& path);

// Makes the bytes the file's whole content; throws std::runtime_error when that fails.
void writeBytes(const std::filesystem::path& path, std::string_view bytes);

} // namespace tarvolin::test
