// The settings file on POSIX systems: flock() on the lock file, rename() for the swap.
#include "settings/file_system.hpp"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvolin::settings {
namespace {

// Requested for a newly created lock file, where the umask still applies. It is also set with
// fchmod on the temporary when the settings file does not exist yet.
constexpr mode_t newFileMode = 0644;

// A file descriptor that closes itself, keeping errno, so a failure's error number survives
// the clean-up on the way out.
class Descriptor {
  public:
    // Takes ownership of fd, including a negative failed-open result, which valid() reports and
    // the destructor skips.
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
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

// The buffer starts one byte larger than the stated size, so a file that has not grown is read and
// its ending zero-byte read needs no resize. For size 10, the buffer is 11, the first read gets
// 10, the next returns 0, and bytes shrinks to 10. A file that grew doubles the buffer as often as
// needed.
bool readAll(int fd, std::string& bytes, std::size_t expectedSize) {
    bytes.resize(expectedSize + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size()) {
            bytes.resize(bytes.size() * 2);
        }
        const ssize_t got = ::read(fd, bytes.data() + used, bytes.size() - used);
        // A read interrupted by a signal is retried; any other failure returns with errno left for
        // the caller.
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

// Loops because write() may take only part of the bytes. A 0 return also counts as failure,
// possibly without errno set, which replaceWith then reports as EIO.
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

// Flushes the folder after a rename so that the new name itself survives a crash. A folder that
// cannot be opened or synced is ignored, since the rename has already happened.
void syncFolderOf(const std::filesystem::path& path) {
    const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) {
        ::fsync(fd.get());
    }
}

} // namespace

FileContent readWholeFile(const std::filesystem::path& path) {
    FileContent content;
    // Non-blocking, so that a named pipe in the file's place cannot make the open wait.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.valid()) {
        content.error = errno;
        // Only ENOENT counts as Missing; any other open failure, such as EACCES, is Failed with
        // that number.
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
        // A failed read normally leaves errno set; EIO covers the case where it is 0.
        content.error = errno != 0 ? errno : EIO;
    }
    content.status = content.error == 0 ? ReadStatus::Read : ReadStatus::Failed;
    return content;
}

namespace platform {

ExclusiveLock::ExclusiveLock(const std::filesystem::path& lockFile) {
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, newFileMode);
    if (fd < 0) {
        error_ = errno;
        return;
    }
    // Blocks until no other process holds the lock, retrying a wait interrupted by a signal; the
    // lock lasts as long as this descriptor stays open.
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            error_ = errno;
            ::close(fd);
            return;
        }
    }
    // The destructor only closes the descriptor and never deletes the lock file, so every writer
    // locks the same file.
    handle_ = fd;
}

ExclusiveLock::~ExclusiveLock() {
    if (held()) {
        ::close(static_cast<int>(handle_));
    }
}

// Checked beforehand because rename() over a read-only file can still succeed, given write access
// to the folder. Returns 0 when the file is writable, else the errno of stat or access.
int writeError(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && ::access(path.c_str(), W_OK) == 0 ? 0 : errno;
}

int replaceWith(const std::filesystem::path& path, std::string_view bytes, bool exists) {
    struct stat info {};
    if (exists && ::stat(path.c_str(), &info) != 0) {
        return errno;
    }
    // The existing file's permission bits, setuid, setgid and sticky included, are carried over to
    // the new one; a new file gets newFileMode.
    const mode_t mode = exists ? (info.st_mode & 07777) : newFileMode;
    // mkostemp replaces the six X's with random characters; the name is the target's path plus
    // temporaryInfix, the pattern removeLeftoverTemporaries looks for.
    std::string temporary = path.string() + std::string(temporaryInfix) + "XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    int error = 0;
    // Data, mode and flush all come before the rename, so the name never points to a partly
    // written file; the chain stops at the first failing step.
    if (!writeAll(fd, bytes) || ::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) {
        error = errno != 0 ? errno : EIO;
    }
    // close() can report a delayed write error, which counts only if nothing failed before it.
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) == 0) {
        syncFolderOf(path);
        return 0;
    }
    // An earlier failure keeps its number, otherwise errno is rename's; the temporary is then
    // removed so it does not stay beside the file.
    error = error != 0 ? error : errno;
    ::unlink(temporary.c_str());
    return error;
}

} // namespace platform
} // namespace tarvolin::settings
