// The settings file on Windows: LockFileEx() on the lock file, MoveFileExW() for the swap.
// Paths are used in their wide form throughout, so names with umlauts work.
#include "settings/file_system.hpp"

#include <windows.h>

#include <algorithm>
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
bool moveOver(const std::wstring& temporary, const std::filesystem::path& path) {
    constexpr int attempts = 50;
    for (int attempt = 0;; ++attempt) {
        if (::MoveFileExW(temporary.c_str(), path.c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            return true;
        }
        const DWORD error = ::GetLastError();
        if (attempt + 1 == attempts ||
            (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED)) {
            return false;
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
        content.status = missing ? ReadStatus::Missing : ReadStatus::Failed;
        return content;
    }
    // Only a file on disk ends: a device or a pipe could be read forever.
    LARGE_INTEGER size{};
    const bool read = ::GetFileType(file.get()) == FILE_TYPE_DISK &&
                      ::GetFileSizeEx(file.get(), &size) &&
                      readAll(file.get(), content.bytes, static_cast<std::size_t>(size.QuadPart));
    content.status = read ? ReadStatus::Read : ReadStatus::Failed;
    return content;
}

namespace platform {

ExclusiveLock::ExclusiveLock(const std::filesystem::path& lockFile) {
    const HANDLE file = ::CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return;
    }
    // The first byte stands for the whole file; the lock waits until it is granted.
    OVERLAPPED wholeFile{};
    if (!::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &wholeFile)) {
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

bool isWritable(const std::filesystem::path& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) == 0;
}

bool replaceWith(const std::filesystem::path& path, std::string_view bytes, bool /*exists*/) {
    std::wstring temporary;
    const HANDLE file = createTemporaryBeside(path, temporary);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    bool written = writeAll(file, bytes) && ::FlushFileBuffers(file);
    written = ::CloseHandle(file) && written;
    if (written && moveOver(temporary, path)) {
        return true;
    }
    ::DeleteFileW(temporary.c_str());
    return false;
}

} // namespace platform
} // namespace tarvolin::settings
