#pragma once

#include <string>
#include <string_view>

namespace tarvolin::convert {

// Where a conversion gets the value of a colour slot ("Kreuzer", "Units Verlust" ...).
// Asked afresh for every coloured item, so a colour stored a moment ago applies at once.
// An empty value means "no colour".
class ColourSource {
  public:
    virtual ~ColourSource() = default;
    virtual std::u32string colour(std::u32string_view slot) const = 0;
};

} // namespace tarvolin::convert
