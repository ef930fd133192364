#include "report_input.hpp"

#include "common/utf8_path.hpp"
#include "settings/file_error.hpp"
#include "system_io.hpp"

#include <cerrno>
#include <cstdio>
#include <memory>

namespace tarvolin::cli {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string cannotRead(const std::string& source, int error) {
    return "Eingabe nicht lesbar: " + source + ": " + settings::germanFileErrorCause(error);
}

std::variant<std::string, ReadError> readAll(std::FILE* stream, const std::string& source) {
    std::string bytes;
    char chunk[65536];
    // A short count means the end or an error. Reading on would wait at a terminal for a
    // second Ctrl+D, as the end of input there does not stay.
    std::size_t count = sizeof chunk;
    while (count == sizeof chunk) {
        count = std::fread(chunk, 1, sizeof chunk, stream);
        bytes.append(chunk, count);
    }
    if (std::ferror(stream)) {
        return ReadError{cannotRead(source, errno)};
    }
    return bytes;
}

} // namespace

std::variant<std::string, ReadError> readInput(const std::optional<std::filesystem::path>& file) {
    if (!file) {
        return readAll(stdin, "Standardeingabe");
    }
    const std::string source = "„" + codec::utf8FromPath(*file) + "“";
    const std::unique_ptr<std::FILE, FileCloser> stream(openForReading(*file));
    if (!stream) {
        return ReadError{cannotRead(source, errno)};
    }
    return readAll(stream.get(), source);
}

} // namespace tarvolin::cli
