#include "settings/ini_colour_source.hpp"

#include "settings/colour_table.hpp"
#include "settings/file_error.hpp"

#include "common/utf8_path.hpp"

namespace tarvolin::settings {

// An empty value is either no colour or a file that cannot be read; only then is the file
// asked which.
std::u32string IniColourSource::colour(std::u32string_view slot) const {
    std::u32string value = file_.readString(coloursSection, slot, U"");
    if (value.empty() && readError_ == 0) {
        readError_ = file_.readError();
    }
    return value;
}

std::optional<std::string> IniColourSource::failure() const {
    if (readError_ == 0) {
        return std::nullopt;
    }
    return "Farben nicht lesbar: " + germanFileErrorCause(readError_) + " (" +
           codec::utf8FromPath(file_.path()) + ")";
}

} // namespace tarvolin::settings
