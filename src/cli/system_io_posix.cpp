#include "system_io.hpp"

#include <algorithm>

namespace tarvolin::cli {

// The arguments are bytes as the shell passed them; a UTF-8 locale passes UTF-8.
std::vector<std::string> utf8Arguments(int argc, char* argv[]) {
    return std::vector<std::string>(argv + std::min(argc, 1), argv + argc);
}

// POSIX streams never translate line ends.
void useBinaryStandardStreams() {}

std::u32string_view endOfInputKeys() {
    return U"Strg+D";
}

std::FILE* openForReading(const std::filesystem::path& path) {
    return std::fopen(path.c_str(), "rb");
}

} // namespace tarvolin::cli
