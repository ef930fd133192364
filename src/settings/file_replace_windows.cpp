// The settings file on Windows: LockFileEx() on the lock file, MoveFileExW() for the swap.
// Paths are used in their wide form throughout, so names with umlauts work.
#include "settings/file_system.hpp"

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <random>
#include <string>
#include <string_view>
#include <thread>

namespace tarvolin::settings {
namespace {

// Every share mode, so that a reader never stands in the way of a writer's swap.
constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A handle that closes itself.
class Handle {
  public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (valid()) {
            ::CloseHandle(handle_);
        }
    }
    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }

  private:
    HANDLE handle_;
};

bool readAll(HANDLE file, std::string& bytes, std::size_t expectedSize) {
    bytes.resize(expectedSize + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size()) {
            bytes.resize(bytes.size() * 2);
        }
        const DWORD wanted =
            static_cast<DWORD>(std::min<std::size_t>(bytes.size() - used, 1 << 20));
        DWORD got = 0;
        if (!::ReadFile(file, bytes.data() + used, wanted, &got, nullptr)) {
            return false;
        }
        if (got == 0) {
            bytes.resize(used);
            return true;
        }
        used += got;
    }
}

bool writeAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data(), wanted, &written, nullptr) || written == 0) {
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

// The error number (errno) that stands for a Windows error, so that the user's message gives
// the same German reason as on other systems.
int errnoOf(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    default:
        return EIO;
    }
}

int lastErrno() {
    return errnoOf(::GetLastError());
}

std::wstring randomLetters(std::size_t count) {
    static constexpr std::wstring_view alphabet =
        L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::wstring letters;
    for (std::size_t i = 0; i < count; ++i) {
        letters += alphabet[pick(random)];
    }
    return letters;
}

// Creates a new, empty temporary file beside the file; its name goes to `name`.
HANDLE createTemporaryBeside(const std::filesystem::path& path, std::wstring& name) {
    const std::wstring stem =
        path.native() + std::filesystem::path(platform::temporaryInfix).native();
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = stem + randomLetters(platform::temporaryRandomLength);
        const HANDLE file = ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_FILE_EXISTS) {
            return file;
        }
    }
    return INVALID_HANDLE_VALUE;
}

// Swaps the temporary file in. A virus scanner or an indexer may hold the file open for a
// moment without sharing it; the swap is then tried again for a short while.
DWORD moveOver(const std::wstring& temporary, const std::filesystem::path& path) {
    constexpr int attempts = 50;
    for (int attempt = 0;; ++attempt) {
        if (::MoveFileExW(temporary.c_str(), path.c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            return ERROR_SUCCESS;
        }
        const DWORD error = ::GetLastError();
        if (attempt + 1 == attempts ||
            (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED)) {
            return error;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace

FileContent readWholeFile(const std::filesystem::path& path) {
    FileContent content;
    const Handle file(::CreateFileW(path.c_str(), GENERIC_READ, shareAll, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        const DWORD error = ::GetLastError();
        const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        // A folder cannot be opened as a file; it is no regular file, as on other systems.
        const DWORD attributes = ::GetFileAttributesW(path.c_str());
        const bool folder =
            attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        content.error = folder ? EISDIR : errnoOf(error);
        content.status = missing ? ReadStatus::Missing : ReadStatus::Failed;
        return content;
    }
    // Only a file on disk ends: a device or a pipe could be read forever.
    LARGE_INTEGER size{};
    if (::GetFileType(file.get()) != FILE_TYPE_DISK) {
        content.error = EISDIR;
    } else if (!::GetFileSizeEx(file.get(), &size) ||
               !readAll(file.get(), content.bytes, static_cast<std::size_t>(size.QuadPart))) {
        content.error = lastErrno();
    }
    content.status = content.error == 0 ? ReadStatus::Read : ReadStatus::Failed;
    return content;
}

namespace platform {

ExclusiveLock::ExclusiveLock(const std::filesystem::path& lockFile) {
    const HANDLE file = ::CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error_ = lastErrno();
        return;
    }
    // The first byte stands for the whole file; the lock waits until it is granted.
    OVERLAPPED wholeFile{};
    if (!::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &wholeFile)) {
        error_ = lastErrno();
        ::CloseHandle(file);
        return;
    }
    handle_ = reinterpret_cast<std::intptr_t>(file);
}

ExclusiveLock::~ExclusiveLock() {
    if (held()) {
        // Closing the handle releases its lock.
        ::CloseHandle(reinterpret_cast<HANDLE>(handle_));
    }
}

// A read-only file is refused, as a file without write permission is on other systems.
int writeError(const std::filesystem::path& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return lastErrno();
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return EISDIR;
    }
    return (attributes & FILE_ATTRIBUTE_READONLY) != 0 ? EACCES : 0;
}

int replaceWith(const std::filesystem::path& path, std::string_view bytes, bool /*exists*/) {
    std::wstring temporary;
    const HANDLE file = createTemporaryBeside(path, temporary);
    if (file == INVALID_HANDLE_VALUE) {
        return lastErrno();
    }
    DWORD error =
        writeAll(file, bytes) && ::FlushFileBuffers(file) ? ERROR_SUCCESS : ::GetLastError();
    if (!::CloseHandle(file) && error == ERROR_SUCCESS) {
        error = ::GetLastError();
    }
    if (error == ERROR_SUCCESS) {
        error = moveOver(temporary, path);
    }
    if (error == ERROR_SUCCESS) {
        return 0;
    }
    ::DeleteFileW(temporary.c_str());
    return errnoOf(error);
}

} // namespace platform
} // namespace tarvolin::settings
