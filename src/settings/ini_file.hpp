#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarvolin::settings {

// A write that could not be completed; what() is the message the user reads,
// "In <path> kann nicht geschrieben werden".
class WriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The settings file: single keys of an INI file, read and written one at a time.
// Nothing is cached: every call opens the file afresh. Section and key names compare
// without regard to letter case. Writes replace the file atomically, so it is always
// either the old or the new file.
class IniFile {
public:
    explicit IniFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }

    // Text of the key, cut to 2047 characters; the default when the key is missing.
    // A key present with an empty value reads as the empty string.
    std::u32string readString(std::u32string_view section, std::u32string_view key,
                              std::u32string_view defaultValue) const;
    // Decimal, or hexadecimal after "0x"/"0X"; the default when missing or unparsable.
    int readInteger(std::u32string_view section, std::u32string_view key, int defaultValue) const;
    // An integer that is not zero reads as true.
    bool readBool(std::u32string_view section, std::u32string_view key, bool defaultValue) const;

    // Replaces the key's value in place, or adds it at the end of its section (the section
    // at the end of the file); every other line stays byte for byte. Throws WriteError.
    void writeString(std::u32string_view section, std::u32string_view key,
                     std::u32string_view value) const;
    void writeInteger(std::u32string_view section, std::u32string_view key, int value) const;
    void writeBool(std::u32string_view section, std::u32string_view key, bool value) const;

private:
    std::filesystem::path path_;
};

// The user's settings file: c:\tarvolin.ini on Windows, else $XDG_CONFIG_HOME/tarvolin.ini
// (default ~/.config/tarvolin.ini).
std::filesystem::path defaultSettingsPath();

} // namespace tarvolin::settings
