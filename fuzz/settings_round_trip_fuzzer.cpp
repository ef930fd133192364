// Fuzzes a read-modify-write of the settings file. The first bytes choose a section, a key,
// the value's type and the value; the rest is the file as it was. After the write every
// other line of the file is byte-identical, and the key reads back as written, minus what a
// key line cannot hold: line breaks become blanks, blanks after "=" are not part of the
// value, and reading cuts the value after 2047 characters.

#include "common/text_codec.hpp"
#include "front_bytes.hpp"
#include "scratch_settings.hpp"
#include "settings/ini_file.hpp"
#include "settings_names.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace tarvolin;

constexpr std::size_t maxValueLength = 2047;
constexpr std::size_t maxWrittenLength = 4095;

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// One line of the file: its text and the line break after it ("\r\n", "\r", "\n" or none).
struct Line {
    std::string_view text;
    std::string_view lineBreak;

    bool operator==(const Line&) const = default;
};

std::vector<Line> linesOf(std::string_view bytes) {
    std::vector<Line> lines;
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n"), bytes.size());
        std::size_t next = end;
        if (next < bytes.size()) {
            next += bytes.compare(next, 2, "\r\n") == 0 ? 2 : 1;
        }
        lines.push_back({bytes.substr(0, end), bytes.substr(end, next - end)});
        bytes.remove_prefix(next);
    }
    return lines;
}

// The lines that differ between the old and the new file, after their common start and end.
struct Difference {
    std::vector<Line> removed;
    std::vector<Line> added;
};

Difference differenceOf(const std::vector<Line>& before, const std::vector<Line>& after) {
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) {
        ++head;
    }
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
        ++tail;
    }
    return {{before.begin() + head, before.end() - tail},
            {after.begin() + head, after.end() - tail}};
}

// An existing key changes its own line only. A new key adds its line, after the header of
// a new section at the end of the file when the section is new; the file's last line may
// gain the line break it lacked.
void checkOtherLinesKept(std::string_view before, std::string_view after, bool keyExisted) {
    // A byte-order mark stays in front of the first line, which is no line of its own.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    require(before.starts_with(byteOrderMark) == after.starts_with(byteOrderMark));
    if (before.starts_with(byteOrderMark)) {
        before.remove_prefix(byteOrderMark.size());
        after.remove_prefix(byteOrderMark.size());
    }
    Difference difference = differenceOf(linesOf(before), linesOf(after));
    auto& removed = difference.removed;
    auto& added = difference.added;
    if (removed.empty() && added.empty()) {
        return;
    }
    if (keyExisted) {
        require(removed.size() == 1 && added.size() == 1);
        require(removed.front().lineBreak == added.front().lineBreak);
        return;
    }
    if (removed.size() == 1 && removed.front().lineBreak.empty() && !added.empty() &&
        added.front().text == removed.front().text) {
        require(before.ends_with(removed.front().text));
        removed.clear();
        added.erase(added.begin());
    }
    require(removed.empty());
    require(added.size() == 1 || (added.size() == 2 && added.front().text.starts_with("[")));
}

std::u32string expectedReading(std::u32string value) {
    for (char32_t& c : value) {
        if (c == U'\r' || c == U'\n') {
            c = U' ';
        }
    }
    value.erase(0, value.find_first_not_of(U" \t"));
    if (value.size() > maxValueLength) {
        value.resize(maxValueLength);
    }
    return value;
}

// Every file in the folder besides the settings file and its lock is a leftover.
void checkNoTemporaryFileLeft(const std::filesystem::path& settingsPath) {
    for (const auto& entry : std::filesystem::directory_iterator(settingsPath.parent_path())) {
        const auto name = entry.path().filename().string();
        require(name == "tarvolin.ini" || name == "tarvolin.ini.lock");
    }
}

enum class ValueType { String, Integer, Boolean };

struct Write {
    std::u32string_view section;
    std::u32string_view key;
    ValueType type = ValueType::String;
    std::uint32_t number = 0;
    std::u32string text;
};

Write readWrite(fuzz::FrontBytes& bytes) {
    Write write;
    write.section = fuzz::sectionNames[bytes.next() % fuzz::sectionNames.size()];
    write.key = fuzz::keyNames[bytes.next() % fuzz::keyNames.size()];
    write.type = static_cast<ValueType>(bytes.next() % 3);
    for (int i = 0; i < 4; ++i) {
        write.number = write.number << 8 | bytes.next();
    }
    if (write.type == ValueType::String) {
        write.text = codec::decodeUtf8OrWindows1252(bytes.take(write.number % maxWrittenLength));
    }
    return write;
}

void writeAndReadBack(const settings::IniFile& file, const Write& write) {
    switch (write.type) {
    case ValueType::String:
        file.writeString(write.section, write.key, write.text);
        require(file.readString(write.section, write.key, U"\x01") == expectedReading(write.text));
        break;
    case ValueType::Integer: {
        const int value = static_cast<std::int32_t>(write.number);
        file.writeInteger(write.section, write.key, value);
        require(file.readInteger(write.section, write.key, value ^ 1) == value);
        break;
    }
    case ValueType::Boolean:
        file.writeBool(write.section, write.key, (write.number & 1) != 0);
        require(file.readBool(write.section, write.key, (write.number & 1) == 0) ==
                ((write.number & 1) != 0));
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FrontBytes bytes(data, size);
    const Write write = readWrite(bytes);
    const std::string before(bytes.rest());
    const auto& scratch = fuzz::scratchSettings();
    scratch.write(before);
    const settings::IniFile file(scratch.path());

    const bool keyExisted = file.readString(write.section, write.key, U"\x01") ==
                            file.readString(write.section, write.key, U"\x02");
    writeAndReadBack(file, write);
    checkOtherLinesKept(before, scratch.read(), keyExisted);
    checkNoTemporaryFileLeft(scratch.path());
    return 0;
}
