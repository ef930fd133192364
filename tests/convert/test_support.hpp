#pragma once

// Helpers for the engine's tests: UTF-8 literals in, UTF-8 out, so a failing comparison
// prints readable text, and a colour table held in memory.

#include "convert/colour_source.hpp"
#include "convert/options.hpp"
#include "report_texts.hpp"
#include "settings/colour_table.hpp"
#include "tarvolin/build_config.hpp"

#include <utf8.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace tarvolin::convert::test {

inline std::u32string u32(const std::string& utf8) {
    return utf8::utf8to32(utf8);
}
inline std::string utf8(const std::u32string& text) {
    return utf8::utf32to8(text);
}

// Every "\n" of a UTF-8 text becomes "\r\n", as the window and the command hand text over.
inline std::u32string crlf(const std::string& utf8Text) {
    std::string result;
    for (const char c : utf8Text) {
        if (c == '\n') {
            result += '\r';
        }
        result += c;
    }
    return u32(result);
}

// Back to "\n" line ends, for readable expectations.
inline std::string lf(const std::u32string& text) {
    std::string result;
    for (const char c : utf8(text)) {
        if (c != '\r') {
            result += c;
        }
    }
    return result;
}

// A report's bytes; a missing or empty file fails the test at once, naming the file.
inline std::string readFixture(const std::string& name) {
    return tarvolin::test::reportText(name);
}

// The text with this build's version text and addresses put in for their placeholders, so
// that worked-out posts hold for every value a build is configured with.
inline std::string withBuildValues(std::string text) {
    const std::pair<std::string_view, std::u32string_view> values[] = {
        {"@TARVOLIN_VERSION_TEXT@", build::versionText},
        {"@TARVOLIN_MAKER_ADDRESS@", build::makerAddress},
        {"@TARVOLIN_SMILEY_BASE_URL@", build::smileyBaseUrl},
    };
    for (const auto& [placeholder, value] : values) {
        const std::string replacement = utf8(std::u32string(value));
        for (auto at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + replacement.size())) {
            text.replace(at, placeholder.size(), replacement);
        }
    }
    return text;
}

class MapColours final : public ColourSource {
  public:
    MapColours() = default;
    MapColours(std::initializer_list<std::pair<const std::string, std::string>> values)
        : values_(values) {}
    std::u32string colour(std::u32string_view slot) const override {
        ++lookups;
        const auto it = values_.find(utf8(std::u32string(slot)));
        return it == values_.end() ? std::u32string{} : u32(it->second);
    }
    mutable int lookups = 0;

  private:
    std::map<std::string, std::string> values_;
};

// The factory colour table of bbcode or rapitforum, as a fresh settings file holds it.
class FactoryColours final : public ColourSource {
  public:
    explicit FactoryColours(bool rapitforum) : rapitforum_(rapitforum) {}
    std::u32string colour(std::u32string_view slot) const override {
        for (const auto& entry : settings::colourSlots) {
            if (entry.name == slot) {
                return std::u32string(rapitforum_ ? entry.rapitforumDefault : entry.bbcodeDefault);
            }
        }
        return {};
    }

  private:
    bool rapitforum_;
};

// Options with colouring on in the given format.
inline Options coloured(MarkupFormat format) {
    Options options;
    options.colour = true;
    options.format = format;
    return options;
}

} // namespace tarvolin::convert::test
