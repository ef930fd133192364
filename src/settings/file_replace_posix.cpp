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

constexpr mode_t newFileMode = 0644;

// A file descriptor that closes itself.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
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

namespace platform {

ExclusiveLock::ExclusiveLock(const std::filesystem::path& lockFile) {
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, newFileMode);
    if (fd < 0) {
        return;
    }
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            ::close(fd);
            return;
        }
    }
    handle_ = fd;
}

ExclusiveLock::~ExclusiveLock() {
    if (held()) {
        ::close(static_cast<int>(handle_));
    }
}

bool isWritable(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && ::access(path.c_str(), W_OK) == 0;
}

bool replaceWith(const std::filesystem::path& path, std::string_view bytes, bool exists) {
    struct stat info {};
    if (exists && ::stat(path.c_str(), &info) != 0) {
        return false;
    }
    const mode_t mode = exists ? (info.st_mode & 07777) : newFileMode;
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

} // namespace platform
} // namespace tarvolin::settings
