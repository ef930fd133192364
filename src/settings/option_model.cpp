#include "settings/option_model.hpp"

#include "settings/option_table.hpp"

#include <string>

namespace tarvolin::settings {
namespace {

// The key's value in the file, or its factory value when the file lacks it.
std::u32string storedValue(const IniFile& file, const OptionKey& row) {
    switch (row.kind) {
    case OptionKind::Flag:
        return file.readBool(row.section, row.key, row.factory == U"1") ? U"1" : U"0";
    case OptionKind::Number: {
        const int factory = std::stoi(std::string(row.factory.begin(), row.factory.end()));
        const std::string digits = std::to_string(file.readInteger(row.section, row.key, factory));
        return {digits.begin(), digits.end()};
    }
    case OptionKind::Text:
        break;
    }
    return file.readString(row.section, row.key, row.factory);
}

} // namespace

// No side has a marker chosen as designed: restoring label mode gives them theirs.
OptionModel optionsBeforeLoading() {
    OptionModel model;
    model.conversion.attacker.marker = convert::SideMarker::None;
    model.conversion.defender.marker = convert::SideMarker::None;
    for (const OptionKey& row : optionTable()) {
        row.restore(model, row.beforeLoading.value_or(row.factory));
    }
    return model;
}

OptionModel factoryOptions() {
    OptionModel model = optionsBeforeLoading();
    for (const OptionKey& row : optionTable()) {
        row.restore(model, row.factory);
    }
    return model;
}

OptionModel loadOptions(const IniFile& file) {
    OptionModel model = optionsBeforeLoading();
    for (const OptionKey& row : optionTable()) {
        row.restore(model, storedValue(file, row));
    }
    model.showOptions = file.readBool(optionsSection, showOptionsKey, false);
    return model;
}

void saveOptions(const IniFile& file, const OptionModel& options) {
    for (const OptionKey& row : optionTable()) {
        file.writeString(row.section, row.key, row.value(options));
    }
}

void saveShowOptions(const IniFile& file, bool shown) {
    file.writeBool(optionsSection, showOptionsKey, shown);
}

bool loadPreviewDarkBackground(const IniFile& file) {
    return file.readBool(optionsSection, previewDarkKey, true);
}

void savePreviewDarkBackground(const IniFile& file, bool dark) {
    file.writeBool(optionsSection, previewDarkKey, dark);
}

} // namespace tarvolin::settings
