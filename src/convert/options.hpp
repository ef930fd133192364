#pragma once

#include <tarvolin/build_config.hpp>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarvolin::convert {

// What the join keeps of a report (group "Kürzen").
enum class Shortening { None, FirstTextLast, Summary };

// How parenthesised coordinates are shown (group "Darstellung").
enum class CoordinateDisplay { None, Keep, Mask, Empty, Label };

// The marker chosen for one side in label mode (groups "Angreifer", "Verteidiger").
enum class SideMarker { None, Smiley, Text };

enum class MarkupFormat { Bbcode, Rapitforum, Messenger, Discord };

// Fleet table layout (tab "Typenanzeige").
enum class FleetLayout { None, SideBySide, OldSchool, List };

// Entry of the alignment box; Unselected when no entry is chosen.
enum class Alignment { Unselected, Left, Center, Right };

// The alignment's entry in the box "ausrichten:", which is also the number the settings file
// keeps for it: left 0, center 1, right 2; -1 for Unselected, and Unselected for any other.
int alignmentIndex(Alignment alignment);
// The tag names of the entries "left", "center", "right", in the box's order.
inline constexpr std::array<std::u32string_view, 3> alignmentTags{U"left", U"center", U"right"};
Alignment alignmentAt(int index);
// The entries of the box in their order, as alignmentTag names them.
std::vector<std::u32string> alignmentEntries();

// The smiley images a side label can show, numbered firstSmiley to lastSmiley, and each
// side's smiley before the user chose one.
inline constexpr int firstSmiley = 1;
inline constexpr int lastSmiley = 15;
inline constexpr int attackerDefaultSmiley = 3;
inline constexpr int defenderDefaultSmiley = 1;

// The most characters a thread title may have, as forums count them: by default what a
// forum's subject line takes, and at least enough for the first letter of both sides' names
// beside the largest units part.
inline constexpr int defaultTitleLimit = 100;
inline constexpr int minimumTitleLimit = 40;

// "Zeichenlimit": the longest forum post, in characters as a forum counts them; 0 for none.
// A limit below the smallest leaves hardly room for a line beside a part's heading, so it is
// refused.
inline constexpr std::size_t smallestCharacterLimit = 200;

// The German message that refuses a limit from 1 to below the smallest.
std::u32string characterLimitRefusal(std::size_t limit);

struct SideLabel {
    SideMarker marker = SideMarker::None;
    int smiley = 0; // firstSmiley to lastSmiley; 0 before one was chosen
    std::u32string text;

    bool operator==(const SideLabel&) const = default;
};

// A snapshot of every option a conversion reads, taken when the conversion starts.
// The defaults are the window's state after a first start without a settings file.
struct Options {
    Shortening shortening = Shortening::FirstTextLast;
    std::u32string shorteningText = U"Kabooom";
    CoordinateDisplay coordinates = CoordinateDisplay::Label;
    SideLabel attacker{SideMarker::Smiley, attackerDefaultSmiley, {}};
    SideLabel defender{SideMarker::Smiley, defenderDefaultSmiley, {}};
    bool removeTechs = false;
    bool removeCounts = false;
    bool colour = false;
    bool quote = false;
    bool align = false;
    Alignment alignment = Alignment::Left;
    MarkupFormat format = MarkupFormat::Bbcode;
    FleetLayout layout = FleetLayout::SideBySide;
    bool link = false;
    std::u32string linkAddress;
    bool balance = false; // "Bilanz anhängen"
    // "Smiley-Adresse:", the folder the side smileys of a post are loaded from, as typed;
    // empty stands for the build's folder, so a saved file follows a later build's address.
    std::u32string smileyAddress;
    int titleLimit = defaultTitleLimit;
    // "Zeichenlimit": a forum post longer than this comes in parts; 0 for no limit.
    std::size_t characterLimit = 0;

    bool operator==(const Options&) const = default;
};

// What choosing the side labels "(        / Text)" does, in the window, when the choice is
// restored and for the converter: a side without a marker gets "Smilie", a smiley number
// never set (0) gets the side's default.
void giveSidesAMarker(Options& options);

// The folder a post's smiley images are addressed in: the address as typed, the build's
// when it is empty or blank, always ending in "/" so that "3.gif" follows a slash.
std::u32string smileyFolder(std::u32string_view address);

// The tag name of an alignment entry ("left", "center", "right"); empty when unselected.
std::u32string alignmentTag(Alignment alignment);

} // namespace tarvolin::convert
