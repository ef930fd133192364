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

// A file descriptor that closes itself, keeping errno, so a failure's error number survives
// the clean-up on the way out.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            const int error = errno;
            ::close(fd_);
            errno = error;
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

// 0, or the error number; a file standing where a folder of the path should be is ENOTDIR.
int createFolderOf(const std::filesystem::path& path) {
    if (!path.has_parent_path()) {
        return 0;
    }
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error == std::errc::file_exists) {
        return ENOTDIR;
    }
    return error ? error.value() : 0;
}

// An exclusive lock on "<path>.lock", held until the descriptor closes.
Descriptor lockBeside(const std::filesystem::path& path) {
    const std::string lockPath = path.string() + ".lock";
    Descriptor lock(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, newFileMode));
    while (lock.valid() && ::flock(lock.get(), LOCK_EX) != 0) {
        if (errno != EINTR) {
            const int error = errno;
            Descriptor failed(-1);
            { const Descriptor closing(std::move(lock)); }
            errno = error;
            return failed;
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

// 0, or the error number of the step that failed.
int replaceWith(const std::filesystem::path& path, std::string_view bytes, mode_t mode) {
    std::string temporary = path.string() + std::string(temporaryInfix) + "XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    int error = 0;
    if (!writeAll(fd, bytes) || ::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) {
        error = errno != 0 ? errno : EIO;
    }
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) == 0) {
        syncFolderOf(path);
        return 0;
    }
    error = error != 0 ? error : errno;
    ::unlink(temporary.c_str());
    return error;
}

} // namespace

FileContent readWholeFile(const std::filesystem::path& path) {
    FileContent content;
    // Non-blocking, so that a named pipe in the file's place cannot make the open wait.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.valid()) {
        content.error = errno;
        content.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
        return content;
    }
    // Only a regular file ends: a device such as /dev/zero could be read forever.
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        content.error = errno;
    } else if (!S_ISREG(info.st_mode)) {
        content.error = EISDIR;
    } else if (!readAll(fd.get(), content.bytes, static_cast<std::size_t>(info.st_size))) {
        content.error = errno != 0 ? errno : EIO;
    }
    content.status = content.error == 0 ? ReadStatus::Read : ReadStatus::Failed;
    return content;
}

int editFileAtomically(const std::filesystem::path& path,
                       const std::function<std::string(std::string_view)>& edit) {
    const std::filesystem::path target = realTarget(path);
    if (const int error = createFolderOf(target); error != 0) {
        return error;
    }
    const Descriptor lock = lockBeside(target);
    if (!lock.valid()) {
        return errno;
    }
    removeLeftoverTemporaries(target);
    const FileContent current = readWholeFile(target);
    if (current.status == ReadStatus::Failed) {
        return current.error;
    }
    struct stat info {};
    const bool exists = current.status == ReadStatus::Read;
    if (exists && (::stat(target.c_str(), &info) != 0 || ::access(target.c_str(), W_OK) != 0)) {
        return errno;
    }
    const std::string updated = edit(current.bytes);
    if (exists && updated == current.bytes) {
        return 0;
    }
    return replaceWith(target, updated, exists ? (info.st_mode & 07777) : newFileMode);
}

} // namespace tarvolin::settings
