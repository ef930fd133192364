#include "temporary_folder.hpp"

#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

namespace tarvolin::test {
namespace {

std::filesystem::path makeFolder(std::string_view prefix) {
    std::mt19937 random{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = std::filesystem::temp_directory_path() /
                         (std::string(prefix) + std::to_string(random()));
        if (std::filesystem::create_directory(candidate)) {
            return candidate;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

// One attempt at removing the folder and everything in it; false when something stayed. The
// entries are listed before they are removed: a file that is only marked for deletion still
// shows in its folder, and a removal while listing could meet it again and again.
bool removeTree(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> entries;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        entries.push_back(entry->path());
    }
    for (const std::filesystem::path& entry : entries) {
        if (std::filesystem::is_directory(std::filesystem::symlink_status(entry, error))) {
            removeTree(entry);
        } else {
            std::filesystem::remove(entry, error);
        }
    }
    return std::filesystem::remove(folder, error) && !error;
}

} // namespace

TemporaryFolder::TemporaryFolder(std::string_view prefix) : path_(makeFolder(prefix)) {}

TemporaryFolder::~TemporaryFolder() {
    remove();
}

bool TemporaryFolder::remove() {
    for (int attempt = 0; !removed_ && attempt < 50; ++attempt) {
        if (attempt > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        removed_ = removeTree(path_);
    }
    return removed_;
}

std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace tarvolin::test
