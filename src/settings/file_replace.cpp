#include "settings/file_replace.hpp"

#include "settings/file_system.hpp"

#include <cerrno>
#include <string>
#include <string_view>
#include <system_error>

namespace tarvolin::settings {
namespace {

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

std::filesystem::path withSuffix(std::filesystem::path path, std::string_view suffix) {
    path += suffix;
    return path;
}

// Under the lock no other writer is busy, so a temporary file of ours still lying beside
// the settings file was left by a writer that was killed mid-write: it is removed, so such
// files cannot pile up in the user's folder.
void removeLeftoverTemporaries(const std::filesystem::path& path) {
    using Name = std::filesystem::path::string_type;
    const Name prefix = withSuffix(path.filename(), platform::temporaryInfix).native();
    const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const Name name = entry->path().filename().native();
        if (name.size() == prefix.size() + platform::temporaryRandomLength &&
            name.starts_with(prefix) && entry->is_regular_file(error)) {
            std::filesystem::remove(entry->path(), error);
        }
    }
}

} // namespace

int editFileAtomically(const std::filesystem::path& path,
                       const std::function<std::string(std::string_view)>& edit) {
    const std::filesystem::path target = realTarget(path);
    if (const int error = createFolderOf(target); error != 0) {
        return error;
    }
    const platform::ExclusiveLock lock(withSuffix(target, ".lock"));
    if (!lock.held()) {
        return lock.error();
    }
    removeLeftoverTemporaries(target);
    const FileContent current = readWholeFile(target);
    if (current.status == ReadStatus::Failed) {
        return current.error;
    }
    const bool exists = current.status == ReadStatus::Read;
    if (const int error = exists ? platform::writeError(target) : 0; error != 0) {
        return error;
    }
    const std::string updated = edit(current.bytes);
    if (exists && updated == current.bytes) {
        return 0;
    }
    return platform::replaceWith(target, updated, exists);
}

} // namespace tarvolin::settings
