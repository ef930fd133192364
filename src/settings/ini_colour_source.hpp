#pragma once

#include "convert/colour_source.hpp"
#include "settings/ini_file.hpp"

namespace tarvolin::settings {

// The colours of a conversion, read from section "Farben" of the settings file afresh for
// every coloured item, so that a colour stored a moment ago applies at once.
class IniColourSource final : public convert::ColourSource {
  public:
    explicit IniColourSource(IniFile file) : file_(std::move(file)) {}

    std::u32string colour(std::u32string_view slot) const override;

  private:
    IniFile file_;
};

} // namespace tarvolin::settings
