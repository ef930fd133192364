// Fuzzes reading the settings file: the input is the file's bytes. Every key of every type
// is read, with names the program uses and names no program should use, and the answers
// must agree with one another: a key is either present for every type or missing for all.

#include "scratch_settings.hpp"
#include "settings/colour_table.hpp"
#include "settings/ini_colour_source.hpp"
#include "settings/ini_file.hpp"
#include "settings/option_model.hpp"
#include "settings_names.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using namespace tarvolin;

// Names that break the rules of the file's lines: reading them must still just work.
constexpr std::array<std::u32string_view, 7> oddNames{
    U"", U"=", U"a=b", U"[Optionen]", U" Text ", U"Text\r\nTechs", std::u32string_view(U"\0", 1)};

constexpr std::size_t maxValueLength = 2047;
constexpr std::u32string_view firstDefault = U"\x01 erster";
constexpr std::u32string_view secondDefault = U"\x02 zweiter";

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Six reads of the key, with defaults no file holds, must tell the same story.
void checkKey(const settings::IniFile& file, std::u32string_view section, std::u32string_view key) {
    const auto first = file.readString(section, key, firstDefault);
    const auto second = file.readString(section, key, secondDefault);
    const bool present = first == second;
    require(present || (first == firstDefault && second == secondDefault));
    require(first.size() <= maxValueLength);

    const int low = file.readInteger(section, key, -7);
    const int high = file.readInteger(section, key, 11);
    const bool parsed = low == high;
    require(parsed || (low == -7 && high == 11));
    require(present || !parsed);

    require(file.readBool(section, key, false) == (parsed && low != 0));
    require(file.readBool(section, key, true) == (!parsed || low != 0));
}

void checkAllKeys(const settings::IniFile& file) {
    // A third of all pairs of names, so that every name is read in several sections.
    for (std::size_t section = 0; section < fuzz::sectionNames.size(); ++section) {
        for (std::size_t key = section % 3; key < fuzz::keyNames.size(); key += 3) {
            checkKey(file, fuzz::sectionNames[section], fuzz::keyNames[key]);
        }
    }
    for (const auto name : oddNames) {
        checkKey(file, settings::optionsSection, name);
        checkKey(file, name, U"Text");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto& scratch = fuzz::scratchSettings();
    scratch.write(bytes);
    const settings::IniFile file(scratch.path());

    checkAllKeys(file);
    settings::loadOptions(file);
    const settings::IniColourSource colours(file);
    for (const auto& slot : settings::colourSlots) {
        require(colours.colour(slot.name).size() <= maxValueLength);
    }
    require(scratch.read() == bytes);
    return 0;
}
