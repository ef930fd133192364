#pragma once

#include "convert/colour_source.hpp"
#include "settings/ini_file.hpp"

#include <optional>
#include <string>

namespace tarvolin::settings {

// The colours of a conversion, read from section "Farben" of the settings file afresh for
// every coloured item, so that a colour stored a moment ago applies at once. A file that
// exists but cannot be read gives no colour for any slot; failure() then says why.
class IniColourSource final : public convert::ColourSource {
  public:
    explicit IniColourSource(IniFile file) : file_(std::move(file)) {}

    std::u32string colour(std::u32string_view slot) const override;

    // After the conversion: "Farben nicht lesbar: " with the German cause and the file's
    // path (UTF-8) when a lookup met a file it could not read; none otherwise.
    std::optional<std::string> failure() const;

  private:
    IniFile file_;
    mutable int readError_ = 0; // of the first lookup that could not read the file
};

} // namespace tarvolin::settings
