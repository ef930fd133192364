/*
 * Writes bytes to a C stream and flushes it. The result is true only when the write and the flush
 * both succeed.
 */
#include "stream_output.hpp"

namespace tarvolin::cli {

bool writeAll(std::FILE* stream, std::string_view bytes) {
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    return std::fflush(stream) == 0 && written;
}

} // namespace tarvolin::cli
