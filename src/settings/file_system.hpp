#pragma once

#include "settings/file_replace.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

// The system's side of replacing the settings file: locking, checking and the atomic swap.
// Each system has a file of its own (file_replace_posix.cpp, file_replace_windows.cpp);
// file_replace.cpp holds what is common.
namespace tarvolin::settings::platform {

// A new content is written to "<file>.tmp-" and six random letters or digits beside the
// file, then swapped in.
constexpr std::string_view temporaryInfix = ".tmp-";
constexpr std::size_t temporaryRandomLength = 6;

// An exclusive lock on a lock file, created when missing; waits until no other holder is
// left and keeps the lock until destroyed. held() is false when the lock file could not be
// opened or locked; error() then gives the error number (errno).
class ExclusiveLock {
  public:
    explicit ExclusiveLock(const std::filesystem::path& lockFile);
    ExclusiveLock(const ExclusiveLock&) = delete;
    ExclusiveLock& operator=(const ExclusiveLock&) = delete;
    ~ExclusiveLock();

    bool held() const { return handle_ != invalidHandle; }
    int error() const { return error_; }

  private:
    static constexpr std::intptr_t invalidHandle = -1;
    std::intptr_t handle_ = invalidHandle;
    int error_ = 0;
};

// 0 when the existing file may be replaced by this process, else the error number (errno).
int writeError(const std::filesystem::path& path);

// Writes the bytes to a temporary file beside the file, flushes it to disk and swaps it in
// for the file in one step; on POSIX an existing file's permission bits stay. Returns 0, or
// the error number (errno) of the step that failed, leaving no temporary file: the file is
// then unchanged.
int replaceWith(const std::filesystem::path& path, std::string_view bytes, bool exists);

} // namespace tarvolin::settings::platform
