#pragma once

// Reads the leading bytes of a fuzz input that choose what a run does; the bytes after them
// are the run's text. Zero once the input runs out, so a short input still makes a run.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tarvolin::fuzz {

class FrontBytes {
  public:
    FrontBytes(const std::uint8_t* data, std::size_t size)
        : bytes_(reinterpret_cast<const char*>(data), size) {}

    std::uint8_t next() {
        return used_ < bytes_.size() ? static_cast<std::uint8_t>(bytes_[used_++]) : 0;
    }

    // The next n bytes, fewer when the input ends first.
    std::string_view take(std::size_t n) {
        const std::string_view taken = bytes_.substr(used_, n);
        used_ += taken.size();
        return taken;
    }

    std::string_view rest() const { return bytes_.substr(used_); }

  private:
    std::string_view bytes_;
    std::size_t used_ = 0;
};

} // namespace tarvolin::fuzz
