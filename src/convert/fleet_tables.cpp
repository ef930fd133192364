// Fleet tables: after the structure rows are gone, every fleet is a type row ("Typ ...") over
// a count row ("Anz. ..."). They are rewritten as one line of entries ("10 L.Jäger, 5
// Kreuzer"), one entry per line, or the old-school rows of names over counts, each entry in
// its type's colour. The type-row line break repairs pastes where a "Typ" row follows a
// hull value on the same line.

#include "colouring.hpp"
#include "stages.hpp"

namespace tarvolin::convert {
namespace {

constexpr TextView lineBreak = U"\r\n";

// Position of the next type row in the rest: a "Typ" at the start of a line or after a hull
// value; a "Typ" in a player's name ("Typhon", "DerTyp") is text.
std::ptrdiff_t typeRow(const Rest& rest) {
    return rest.posAtLineStart(U"Typ", LineStart::AfterPercent);
}

// The text in front of the first separator, and the cells after it; `found` tells whether
// the cells held a separator at all.
struct Split {
    TextView cell;
    TextView remaining;
    bool found;
};

Split splitCell(TextView cells, TextView separator) {
    const auto at = cells.find(separator);
    if (at == TextView::npos) {
        return {cells, {}, false};
    }
    return {cells.substr(0, at), cells.substr(at + separator.size()), true};
}

// Cells of one table in the layouts "Nebeneinander" and "Untereinander".
void writeEntries(Text& head, TextView typeCells, TextView countCells, TextView separator,
                  TextView itemSeparator, const Options& options, const ColourSource& colours) {
    // Count cells without a separator stay as they are until the last column, so once
    // none was found there is no need to search them again.
    bool countsHoldSeparator = true;
    do {
        const auto type = splitCell(typeCells, separator);
        const bool lastColumn = !type.found || (separator == U" " && type.remaining.empty());
        if (lastColumn) {
            head.append(colorize(typeCells, countCells, options, colours)).append(U"\r\n\r\n");
            countCells = {};
            continue;
        }
        TextView countCell;
        if (countsHoldSeparator) {
            const auto count = splitCell(countCells, separator);
            countsHoldSeparator = count.found;
            if (count.found) {
                countCell = count.cell;
                countCells = count.remaining;
            }
        }
        head.append(colorize(type.cell, countCell, options, colours)).append(itemSeparator);
        typeCells = type.remaining;
    } while (!countCells.empty());
}

Text entryLayout(TextView buffer, const Options& options, const ColourSource& colours) {
    const TextView itemSeparator = options.layout == FleetLayout::List ? lineBreak : U", ";
    const TextView separator = pos(U"\t", buffer) > 0 ? U"\t" : U" ";
    Rest rest(buffer);
    Text head;
    head.reserve(buffer.size());
    for (auto type = typeRow(rest); type > 0; type = typeRow(rest)) {
        head.append(rest.first(type - 1));
        // "Typ" and the separator after it go; the label is not part of an entry.
        rest.drop(type + 3);
        Text typeCells(rest.before(lineBreak));
        // Likewise "Anz." and its separator.
        rest.drop(rest.pos(U"Anz.") + 4);
        const TextView countCells = rest.before(lineBreak);
        const Text counts(countCells);
        // The count row's line break and the two characters after it: the empty line that
        // follows a table, since the entries end with their own empty line.
        rest.drop(rest.pos(lineBreak) + 3);
        typeCells = replaceFirst(typeCells, U"Sol. Sat", U"Sol.Sat");
        typeCells = replaceFirst(typeCells, U"Kol. Schiff", U"Kol.Schiff");
        writeEntries(head, typeCells, counts, separator, itemSeparator, options, colours);
    }
    return head.append(rest.view());
}

Text trimmed(TextView text) {
    while (!text.empty() && text.front() <= U' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() <= U' ') {
        text.remove_suffix(1);
    }
    return Text(text);
}

// The counts take the colour of their names.
Text colouredCount(TextView entry, TextView count, MarkupFormat format) {
    const auto tags = markupOf(format).sameColourAs(entry);
    return tags.open + Text(count) + tags.close;
}

void writeOldSchoolRows(Text& head, TextView typeCells, TextView countCells, TextView separator,
                        TextView countLabel, const Options& options, const ColourSource& colours) {
    Text names;
    Text counts;
    do {
        const auto type = splitCell(typeCells, separator);
        const Text entry = colorize(type.cell, U"", options, colours);
        typeCells = type.remaining;
        names.append(U" ").append(entry);
        const auto count = splitCell(countCells, separator);
        countCells = count.remaining;
        counts.append(U" ").append(colouredCount(entry, count.cell, options.format));
    } while (!typeCells.empty());
    head.append(names);
    if (!options.removeCounts) {
        head.append(lineBreak).append(countLabel).append(counts);
    }
}

Text oldSchoolLayout(TextView buffer, const Options& options, const ColourSource& colours) {
    const Text joined = replaceFirst(buffer, U"Sol. Sat", U"Sol.Sat");
    Rest rest(joined);
    Text head;
    head.reserve(joined.size());
    for (auto type = typeRow(rest); type > 0; type = typeRow(rest)) {
        // "Typ" and its separator stay in front: the old-school rows keep their label.
        const auto typeEnd = type + 3;
        head.append(rest.first(typeEnd));
        rest.drop(typeEnd);
        const Text typeCells = trimmed(rest.before(lineBreak));
        const TextView separator = rest.holds(U"\t") ? U"\t" : U" ";
        const Text countLabel = U"Anz." + Text(separator);
        // The type cells, their line break and the five characters "Anz." plus separator.
        rest.drop(rest.pos(lineBreak) + 6);
        Text countCells;
        if (rest.holds(lineBreak)) {
            countCells = Text(rest.before(lineBreak));
            rest.drop(static_cast<std::ptrdiff_t>(countCells.size()));
        }
        writeOldSchoolRows(head, typeCells, trimmed(countCells), separator, countLabel, options,
                           colours);
    }
    return head.append(rest.view());
}

} // namespace

Text layOutFleetTables(Text buffer, const Options& options, const ColourSource& colours) {
    switch (options.layout) {
    case FleetLayout::SideBySide:
    case FleetLayout::List:
        return entryLayout(buffer, options, colours);
    case FleetLayout::OldSchool:
        return oldSchoolLayout(buffer, options, colours);
    case FleetLayout::None:
        break;
    }
    return buffer;
}

Text breakTypeRows(Text buffer) {
    if (pos(U"% Typ", buffer) == 0) {
        return buffer;
    }
    return replaceAll(buffer, U"% Typ", U"%\r\nTyp");
}

} // namespace tarvolin::convert
