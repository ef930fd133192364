#pragma once

#include "convert/colour_source.hpp"

#include <string>
#include <string_view>

namespace tarvolin::test {

// A colour source without any colours: every slot reads as "no colour".
class NoColours final : public convert::ColourSource {
  public:
    std::u32string colour(std::u32string_view) const override { return {}; }
};

} // namespace tarvolin::test
