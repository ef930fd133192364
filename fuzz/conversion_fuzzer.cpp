// Fuzzes a whole conversion run. The first bytes of an input choose every option, so every
// combination of format, layout, coordinate display, side markers, shortening and alignment
// is reached; the rest is the report, decoded as the program's edges decode it.

#include "common/text_codec.hpp"
#include "convert/conversion.hpp"
#include "convert/discord_markdown.hpp"
#include "convert/markup.hpp"
#include "convert/post_count.hpp"
#include "front_bytes.hpp"
#include "session/report_text.hpp"
#include "settings/colour_table.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

namespace {

using namespace tarvolin;

// Texts for the edits. Markers the stages search for are among them: a side text lands in
// the first round before the later stages run, so it can start or end their searches.
constexpr std::u32string_view editTexts[] = {U"",
                                             U"Kabooom",
                                             U"(",
                                             U")",
                                             U"Angreifer",
                                             U"Verteidiger",
                                             U"Typ",
                                             U"Anz.",
                                             U"Waffen:",
                                             U"Hülle: 10%",
                                             U"Bewaff",
                                             U"Vernichtet",
                                             U"\r\n",
                                             U"[b]]",
                                             U"Die angreifende Flotte",
                                             U"Der Angreifer hat die Schlacht"};

// Colour values: none, the two factory tables, and values that are no colour at all.
enum class ColourTable { None, Bbcode, Rapitforum, Hostile };

class InMemoryColours final : public convert::ColourSource {
  public:
    explicit InMemoryColours(ColourTable table) {
        for (const auto& slot : settings::colourSlots) {
            values_[std::u32string(slot.name)] = valueOf(slot, table);
        }
    }

    std::u32string colour(std::u32string_view slot) const override {
        const auto found = values_.find(std::u32string(slot));
        return found == values_.end() ? std::u32string() : found->second;
    }

  private:
    static std::u32string valueOf(const settings::ColourSlot& slot, ColourTable table) {
        switch (table) {
        case ColourTable::Bbcode:
            return std::u32string(slot.bbcodeDefault);
        case ColourTable::Rapitforum:
            return std::u32string(slot.rapitforumDefault);
        case ColourTable::Hostile:
            return U"]" + std::u32string(slot.name) + U"[/color]\r\n";
        case ColourTable::None:
            break;
        }
        return {};
    }

    std::map<std::u32string, std::u32string> values_;
};

std::u32string editText(std::uint8_t index) {
    return std::u32string(editTexts[index % std::size(editTexts)]);
}

convert::SideLabel sideLabel(std::uint8_t choice, std::uint8_t smiley) {
    convert::SideLabel label;
    label.marker = static_cast<convert::SideMarker>(choice % 3);
    label.smiley = static_cast<int>(smiley) - 16; // mostly out of 1 to 15, which must not matter
    label.text = editText(choice >> 2);
    return label;
}

struct Run {
    convert::Options options;
    ColourTable colours = ColourTable::None;
    bool normaliseLineEnds = false;
};

Run readRun(fuzz::FrontBytes& bytes) {
    Run run;
    convert::Options& options = run.options;
    options.shortening = static_cast<convert::Shortening>(bytes.next() % 3);
    options.coordinates = static_cast<convert::CoordinateDisplay>(bytes.next() % 5);
    options.format = static_cast<convert::MarkupFormat>(bytes.next() % 4);
    options.layout = static_cast<convert::FleetLayout>(bytes.next() % 4);
    options.alignment = static_cast<convert::Alignment>(bytes.next() % 4);
    const std::uint8_t flags = bytes.next();
    options.removeTechs = (flags & 0x01) != 0;
    options.removeCounts = (flags & 0x02) != 0;
    options.colour = (flags & 0x04) != 0;
    options.quote = (flags & 0x08) != 0;
    options.align = (flags & 0x10) != 0;
    options.link = (flags & 0x20) != 0;
    run.normaliseLineEnds = (flags & 0x40) != 0;
    options.balance = (flags & 0x80) != 0;
    const std::uint8_t attacker = bytes.next();
    const std::uint8_t defender = bytes.next();
    options.attacker = sideLabel(attacker, bytes.next());
    options.defender = sideLabel(defender, bytes.next());
    const std::uint8_t texts = bytes.next();
    options.shorteningText = editText(texts & 0x0F);
    options.linkAddress = editText(texts >> 4);
    // The colour byte's upper bits choose the "Zeichenlimit", so older seeds keep their meaning.
    const std::uint8_t colourAndLimit = bytes.next();
    run.colours = static_cast<ColourTable>(colourAndLimit % 4);
    constexpr std::array<std::size_t, 4> limits{0, 200, 2000, 5000};
    options.characterLimit = limits[(colourAndLimit >> 2) % limits.size()];
    return run;
}

// What holds for every post: surplus empty lines are gone and the footer is there; a forum
// post ends with its quote tag, a Discord post comes in messages that Discord takes, a post
// within its limit stays one part.
void checkPost(const convert::ConversionResult& result, const convert::Options& options) {
    const std::u32string& post = result.post;
    if (post.find(U"\r\n\r\n\r\n") != std::u32string::npos) {
        std::abort();
    }
    if (post.find(U"Bearbeitet mit Tarvolin ") == std::u32string::npos) {
        std::abort();
    }
    const auto language = convert::markupOf(options.format).language;
    if (options.quote && language == convert::PostLanguage::Bbcode &&
        !post.ends_with(U"[/quote]")) {
        std::abort();
    }
    if (result.messages.empty() || (convert::forumLength(post) <= options.characterLimit &&
                                    result.messages != std::vector<std::u32string>{post})) {
        std::abort();
    }
    for (const std::u32string& message : result.messages) {
        if (language == convert::PostLanguage::DiscordMarkdown &&
            convert::discord::utf16Length(message) > convert::discord::messageLimit) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FrontBytes bytes(data, size);
    const Run run = readRun(bytes);
    const std::string_view report = bytes.rest();
    const std::u32string text = run.normaliseLineEnds ? session::decodeReport(report)
                                                      : codec::decodeUtf8OrWindows1252(report);
    const InMemoryColours colours(run.colours);
    const auto result = convert::convertReport(text, run.options, colours);
    checkPost(result, run.options);
    return 0;
}
