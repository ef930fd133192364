/*
 * Implements the helpers behind the options snapshot: filling in missing side markers, normalising
 * the smiley folder, the character-limit refusal, and the mapping between Alignment, its box index
 * and its tag name.
 */
#include "options.hpp"

#include "characters.hpp"
#include "text.hpp"

namespace tarvolin::convert {

namespace {

// Fills only what is unset. A chosen Text marker or smiley stays, so repeating the call changes
// nothing.
void giveSideAMarker(SideLabel& side, int defaultSmiley) {
    if (side.marker == SideMarker::None) {
        side.marker = SideMarker::Smiley;
    }
    if (side.smiley == 0) {
        side.smiley = defaultSmiley;
    }
}

} // namespace

void giveSidesAMarker(Options& options) {
    giveSideAMarker(options.attacker, attackerDefaultSmiley);
    giveSideAMarker(options.defender, defenderDefaultSmiley);
}

std::u32string smileyFolder(std::u32string_view address) {
    // Trimming gaps first means an address of only spaces falls back to the build's folder.
    address = trimmed(address, isGap);
    std::u32string folder(address.empty() ? build::smileyBaseUrl : address);
    if (!folder.ends_with(U'/')) {
        folder += U'/';
    }
    return folder;
}

std::u32string alignmentTag(Alignment alignment) {
    const int index = alignmentIndex(alignment);
    // Unselected maps to -1, which must not index alignmentTags, so it yields an empty name.
    return index < 0 ? std::u32string() : std::u32string(alignmentTags[index]);
}

std::u32string characterLimitRefusal(std::size_t limit) {
    return U"Zeichenlimit " + decimal(limit) + U" ist zu klein: mindestens " +
           decimal(smallestCharacterLimit) + U" Zeichen, oder 0 für kein Limit.";
}

int alignmentIndex(Alignment alignment) {
    switch (alignment) {
    case Alignment::Left:
        return 0;
    case Alignment::Center:
        return 1;
    case Alignment::Right:
        return 2;
    case Alignment::Unselected:
        break;
    }
    return -1;
}

Alignment alignmentAt(int index) {
    switch (index) {
    case 0:
        return Alignment::Left;
    case 1:
        return Alignment::Center;
    case 2:
        return Alignment::Right;
    default:
        return Alignment::Unselected;
    }
}

std::vector<std::u32string> alignmentEntries() {
    std::vector<std::u32string> entries;
    // Walks indices 0, 1, 2 until alignmentAt returns Unselected at 3, so the entries follow the
    // mapping without a separate count.
    for (int index = 0; alignmentAt(index) != Alignment::Unselected; ++index) {
        entries.push_back(alignmentTag(alignmentAt(index)));
    }
    return entries;
}

} // namespace tarvolin::convert
