#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// Whole-file reading and crash-safe replacing of a small file.
namespace tarvolin::settings {

enum class ReadStatus { Read, Missing, Failed };

struct FileContent {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;
    int error = 0; // errno when not Read; EISDIR for something that is no regular file
};

// Reads the whole file; Missing when it does not exist, Failed when it cannot be read or
// is no regular file.
FileContent readWholeFile(const std::filesystem::path& path);

// Replaces the file with edit(current bytes), the current bytes being empty when the file
// does not exist yet. Creates the file's folder. While it runs, an exclusive lock on
// "<path>.lock" keeps other processes that edit the same file waiting, so no process
// loses another's change. The new bytes go to a temporary file beside the file, which is
// flushed to disk and then renamed over it: the file is always either wholly old or
// wholly new. Returns 0 when done, else the error number (errno) of the step that failed;
// the file is then unchanged.
int editFileAtomically(const std::filesystem::path& path,
                       const std::function<std::string(std::string_view)>& edit);

} // namespace tarvolin::settings
