#pragma once

#include <QString>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace tarvolin::app {

// A report file larger than this is surely no report; reading it would only fill the memo.
inline constexpr std::int64_t maxDroppedFileBytes = 16 * 1024 * 1024;

// A dropped file that cannot be taken in; what() is the message the user reads (UTF-8).
class UnreadableDroppedFile : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The text of a file dropped onto the memo, without a leading byte-order mark: UTF-16 when it
// begins with a UTF-16 byte-order mark, else each line decoded as UTF-8 where it is UTF-8 and
// as Windows-1252 elsewhere. Only a regular file of at most maxDroppedFileBytes is read, so a
// folder, a device or a named pipe is refused before it is opened and nothing can block or
// run forever.
std::u32string readDroppedTextFile(const QString& path);

} // namespace tarvolin::app
