#include "settings/colour_editing.hpp"

#include "settings/option_model.hpp"

namespace tarvolin::settings {

using convert::MarkupFormat;

void saveFormatChoice(const IniFile& file, MarkupFormat format) {
    file.writeBool(optionsSection, bbcodeKey, format == MarkupFormat::Bbcode);
    file.writeBool(optionsSection, messengerKey, format == MarkupFormat::Messenger);
}

std::u32string colourTextToStore(std::u32string_view edited, MarkupFormat format) {
    std::u32string text(edited);
    if (format == MarkupFormat::Bbcode && !text.empty() && text.find(U'#') == text.npos) {
        text.insert(text.begin(), U'#');
    }
    return text;
}

std::optional<FactoryColours> factoryTableFor(MarkupFormat format) {
    switch (format) {
    case MarkupFormat::Bbcode:
        return FactoryColours::Bbcode;
    case MarkupFormat::Rapitforum:
        return FactoryColours::Rapitforum;
    case MarkupFormat::Messenger:
        break;
    }
    return std::nullopt;
}

} // namespace tarvolin::settings
