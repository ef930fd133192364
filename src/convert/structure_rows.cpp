// Structure rows: below the type and count rows every fleet table lists armament, shields
// and hull per type ("Bewaff.", "Schilde", "Hülle"). A post needs none of it: each table is
// cut after its count row, and the text resumes at the next fleet's heading.

#include "stages.hpp"

namespace tarvolin::convert {
namespace {

// Position of the next armament row in the rest: a "Bewaff" that starts a line; one in a
// player's name ("Bewaffnung") is text.
std::ptrdiff_t armamentRow(const Rest& rest) {
    return rest.posAtLineStart(U"Bewaff");
}

// Where the text resumes after a table of the last round: the next attacker or defender
// heading, else the draw sentence, else the winner's sentence. The result lines name both
// sides ("Der Angreifer hat ..."), so a side's name from the first result sentence on is no
// heading.
std::ptrdiff_t resumeLastRound(Rest& rest) {
    std::ptrdiff_t results = 0;
    for (const TextView sentence :
         {U"Der Angreifer hat", U"Der Verteidiger hat", U"Die Schlacht"}) {
        const auto at = rest.pos(sentence);
        if (at > 0 && (results == 0 || at < results)) {
            results = at;
        }
    }
    const auto heading = [&](TextView side) {
        const auto at = rest.pos(side);
        return results > 0 && at >= results ? 0 : at;
    };
    const auto attacker = heading(U"Angreifer");
    const auto defender = heading(U"Verteidiger");
    if (attacker > 0 && attacker < defender) {
        return attacker - 1;
    }
    if (defender > 0) {
        return defender - 1;
    }
    if (const auto draw = rest.pos(U"Die Schlacht"); draw > 0) {
        return draw - 1;
    }
    return rest.pos(U"Der") - 1;
}

// Where the text resumes after a table of the first round: the next attacker or defender
// heading, else nowhere: the rest is structure rows.
std::ptrdiff_t resumeFirstRound(Rest& rest) {
    const auto attacker = rest.pos(U"Angreifer");
    const auto defender = rest.pos(U"Verteidiger");
    if (attacker > 0 && attacker < defender) {
        return attacker - 1;
    }
    if (defender > 0) {
        return defender - 1;
    }
    return lengthOf(rest.view());
}

// Each table is cut through its armament row and then through its shields row, so the
// "Schilde:" of a technology line standing in front of the table (a destroyed fleet that
// kept its line) does not count; the round's rule says where the text resumes.
Text removeStructureRows(Text buffer, std::ptrdiff_t (*resume)(Rest& rest)) {
    Rest rest(buffer);
    Text head;
    head.reserve(buffer.size());
    for (auto row = armamentRow(rest); row > 0; row = armamentRow(rest)) {
        head.append(rest.first(row - 1)).append(U"\r\n");
        rest.drop(row);
        rest.dropThroughMarkerStart(U"Schilde");
        rest.drop(resume(rest));
    }
    return head.append(rest.view());
}

} // namespace

Text removeStructureRowsFirstRound(Text buffer) {
    return removeStructureRows(std::move(buffer), resumeFirstRound);
}

Text removeStructureRowsLastRound(Text buffer) {
    return removeStructureRows(std::move(buffer), resumeLastRound);
}

} // namespace tarvolin::convert
