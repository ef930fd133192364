/*
 * Holds the per-format rules of the colour tab. They decide which formats take hexadecimal codes
 * and how the format choice is stored as boolean keys. They also cover how a typed colour is
 * completed and which caption and factory table go with a format.
 */
#include "settings/colour_editing.hpp"

#include "settings/option_model.hpp"

namespace tarvolin::settings {

using convert::MarkupFormat;

bool usesHexadecimalColours(MarkupFormat format) {
    return format == MarkupFormat::Bbcode || format == MarkupFormat::Discord;
}

// The format is stored as separate booleans in the options section, at most one of them true; the
// bbcode and Messenger keys are always written.
void saveFormatChoice(const IniFile& file, MarkupFormat format) {
    file.writeBool(optionsSection, bbcodeKey, format == MarkupFormat::Bbcode);
    file.writeBool(optionsSection, messengerKey, format == MarkupFormat::Messenger);
    // A file of the three old formats stays as it was; one that chose Discord before must
    // not keep choosing it.
    const bool discord = format == MarkupFormat::Discord;
    if (discord || file.hasKey(optionsSection, discordKey)) {
        file.writeBool(optionsSection, discordKey, discord);
    }
}

std::u32string colourTextToStore(std::u32string_view edited, MarkupFormat format) {
    std::u32string text(edited);
    // Only a text with no "#" at all gets one: "FF0000" becomes "#FF0000", while "FF#00" stays as
    // typed, and an empty text stays empty.
    if (usesHexadecimalColours(format) && !text.empty() && text.find(U'#') == text.npos) {
        text.insert(text.begin(), U'#');
    }
    return text;
}

std::u32string colourTextCaption(MarkupFormat format, CaptionMoment moment) {
    // Every format but rapitforum gets "Hex:", Messenger included.
    if (format != MarkupFormat::Rapitforum) {
        return U"Hex:";
    }
    return moment == CaptionMoment::StartUp ? U"Farbcode:" : U"Farbcode";
}

std::optional<FactoryColours> factoryTableFor(MarkupFormat format) {
    switch (format) {
    case MarkupFormat::Bbcode:
    // Discord shares bbcode's hexadecimal table.
    case MarkupFormat::Discord:
        return FactoryColours::Bbcode;
    case MarkupFormat::Rapitforum:
        return FactoryColours::Rapitforum;
    case MarkupFormat::Messenger:
        break;
    }
    return std::nullopt;
}

} // namespace tarvolin::settings
