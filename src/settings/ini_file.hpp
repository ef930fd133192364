#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarvolin::settings {

// A write that could not be completed; what() is the message the user reads,
// "In <path> kann nicht geschrieben werden. " and the cause in German.
class WriteError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The settings file: single keys of an INI file, read and written one at a time.
// Nothing is cached: every call opens the file afresh. Section and key names compare
// without regard to letter case (ASCII and the accented letters of Windows-1252); blanks
// around names and after "=" are ignored; the first section of a name and, in it, the
// first line of a key count. The file is Windows-1252; a line whose text Windows-1252
// cannot hold is written as UTF-8, and a line that is valid UTF-8 with a byte above 0x7F is
// read as UTF-8. Writes replace the file atomically, so it is always either the old or the
// new file, and writes of several processes to one file are serialised.
class IniFile {
  public:
    explicit IniFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }

    // Text of the key, cut to 2047 characters; the default when the key is missing.
    // A key present with an empty value reads as the empty string.
    std::u32string readString(std::u32string_view section, std::u32string_view key,
                              std::u32string_view defaultValue) const;
    // Decimal with an optional sign, or "0x"/"0X" and up to eight hexadecimal digits read as
    // a 32-bit two's complement value; the default when missing or unparsable.
    int readInteger(std::u32string_view section, std::u32string_view key, int defaultValue) const;
    // An integer that is not zero reads as true.
    bool readBool(std::u32string_view section, std::u32string_view key, bool defaultValue) const;
    // True when the key stands in its section, whatever its value, an empty one included.
    bool hasKey(std::u32string_view section, std::u32string_view key) const;
    // The error number (errno) when the file exists but cannot be read (a folder in its
    // place, no permission), for which every read gives its default; 0 when the file can be
    // read or does not exist.
    int readError() const;

    // Replaces the key's value in place, or adds it after the last non-blank line of its
    // section (the section at the end of the file); every other byte stays as it was. The
    // first write creates the file and its folder. A line break in the value becomes a
    // blank. Throws WriteError, leaving the file unchanged.
    void writeString(std::u32string_view section, std::u32string_view key,
                     std::u32string_view value) const;
    void writeInteger(std::u32string_view section, std::u32string_view key, int value) const;
    void writeBool(std::u32string_view section, std::u32string_view key, bool value) const;

  private:
    // The key's text cut to 2047 characters; empty optional when the key is missing.
    std::optional<std::u32string> readValue(std::u32string_view section,
                                            std::u32string_view key) const;

    std::filesystem::path path_;
};

// The user's settings file: c:\tarvolin.ini on Windows, else $XDG_CONFIG_HOME/tarvolin.ini
// (default ~/.config/tarvolin.ini).
std::filesystem::path defaultSettingsPath();

} // namespace tarvolin::settings
