#include "settings/file_replace.hpp"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvolin::settings {
namespace {

constexpr mode_t newFileMode = 0644;
// A new content is written to "<file>.tmp-XXXXXX" beside the file, then renamed over it.
constexpr std::string_view temporaryInfix = ".tmp-";
constexpr std::size_t temporaryRandomLength = 6;

// A file descriptor that closes itself.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

  private:
    int fd_;
};

bool readAll(int fd, std::string& bytes, std::size_t expectedSize) {
    bytes.resize(expectedSize + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size()) {
            bytes.resize(bytes.size() * 2);
        }
        const ssize_t got = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            bytes.resize(used);
            return true;
        }
        used += static_cast<std::size_t>(got);
    }
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Follows a symbolic link, so that replacing the file keeps the link.
std::filesystem::path realTarget(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error)) {
        return path;
    }
    auto target = std::filesystem::weakly_canonical(path, error);
    return error ? path : target;
}

bool createFolderOf(const std::filesystem::path& path) {
    if (!path.has_parent_path()) {
        return true;
    }
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    return !error;
}

// An exclusive lock on "<path>.lock", held until the descriptor closes.
Descriptor lockBeside(const std::filesystem::path& path) {
    const std::string lockPath = path.string() + ".lock";
    Descriptor lock(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, newFileMode));
    while (lock.valid() && ::flock(lock.get(), LOCK_EX) != 0) {
        if (errno != EINTR) {
            return Descriptor(-1);
        }
    }
    return lock;
}

void syncFolderOf(const std::filesystem::path& path) {
    const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) {
        ::fsync(fd.get());
    }
}

// Under the lock no other writer is busy, so a temporary file of ours still lying beside
// the settings file was left by a writer that was killed mid-write: it is removed, so such
// files cannot pile up in the user's folder.
void removeLeftoverTemporaries(const std::filesystem::path& path) {
    const std::string prefix = path.filename().string() + std::string(temporaryInfix);
    const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.size() == prefix.size() + temporaryRandomLength && name.starts_with(prefix) &&
            entry->is_regular_file(error)) {
            std::filesystem::remove(entry->path(), error);
        }
    }
}

bool replaceWith(const std::filesystem::path& path, std::string_view bytes, mode_t mode) {
    std::string temporary = path.string() + std::string(temporaryInfix) + "XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    bool written = writeAll(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (written && ::rename(temporary.c_str(), path.c_str()) == 0) {
        syncFolderOf(path);
        return true;
    }
    ::unlink(temporary.c_str());
    return false;
}

} // namespace

FileContent readWholeFile(const std::filesystem::path& path) {
    FileContent content;
    // Non-blocking, so that a named pipe in the file's place cannot make the open wait.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.valid()) {
        content.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
        return content;
    }
    // Only a regular file ends: a device such as /dev/zero could be read forever.
    struct stat info {};
    const bool read = ::fstat(fd.get(), &info) == 0 && S_ISREG(info.st_mode) &&
                      readAll(fd.get(), content.bytes, static_cast<std::size_t>(info.st_size));
    content.status = read ? ReadStatus::Read : ReadStatus::Failed;
    return content;
}

bool editFileAtomically(const std::filesystem::path& path,
                        const std::function<std::string(std::string_view)>& edit) {
    const std::filesystem::path target = realTarget(path);
    if (!createFolderOf(target)) {
        return false;
    }
    const Descriptor lock = lockBeside(target);
    if (!lock.valid()) {
        return false;
    }
    removeLeftoverTemporaries(target);
    const FileContent current = readWholeFile(target);
    if (current.status == ReadStatus::Failed) {
        return false;
    }
    struct stat info {};
    const bool exists = current.status == ReadStatus::Read;
    if (exists && (::stat(target.c_str(), &info) != 0 || ::access(target.c_str(), W_OK) != 0)) {
        return false;
    }
    const std::string updated = edit(current.bytes);
    if (exists && updated == current.bytes) {
        return true;
    }
    return replaceWith(target, updated, exists ? (info.st_mode & 07777) : newFileMode);
}

} // namespace tarvolin::settings
