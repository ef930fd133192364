/*
 * Builds the --help and --version texts as UTF-8. The help text is put together in this order: the
 * fixed usage paragraph, one entry per flag in flagTable() order, the default settings path, and
 * the exit statuses. The German texts are UTF-32 literals and are encoded only while the text is
 * assembled.
 */
#include "help_text.hpp"

#include "common/text_codec.hpp"
#include "common/utf8_path.hpp"
#include "flag_table.hpp"

#include <tarvolin/build_config.hpp>

namespace tarvolin::cli {

namespace {

constexpr std::u32string_view usage =
    U"Aufruf: tarvolin-convert [OPTIONEN] [DATEI]\n"
    U"\n"
    U"Macht aus einem deutschen OGame-Kampfbericht (KB) einen Post, wie „Bearbeiten & Kopieren“\n"
    U"im Fenster. Liest DATEI oder, ohne DATEI oder mit „-“, die Standardeingabe (jede Zeile\n"
    U"UTF-8 oder Windows-1252) und schreibt den Post in UTF-8 auf die Standardausgabe.\n"
    U"\n"
    U"Es gelten die Optionen, mit denen das Fenster startet: Sie kommen aus der\n"
    U"Einstellungsdatei, deren Abschnitt „Farben“ auch die Farben gibt; fehlt die Datei, gelten\n"
    U"die Werkseinstellungen ohne Farben. Die Datei wird nur gelesen, nie geschrieben. Die\n"
    U"Schalter unten gehen vor; wird ein Schalter wiederholt, gilt sein letzter Wert, und „--“\n"
    U"beendet die Schalter.\n"
    U"\n"
    U"Optionen:\n";

constexpr std::u32string_view exitStatus =
    U"\n"
    U"Rückgabewert: 0 umgewandelt, 1 Eingabe nicht lesbar, 2 falscher Aufruf.\n";

// Gives two spaces, then the short name and a comma if there is one, then the long name. A flag
// with a value gets "=syntax" after its name, so "--format" becomes "
// --format=bbcode|rapitforum|messenger". The meaning follows on lines indented by six spaces.
std::string flagLine(const Flag& flag) {
    std::string line = "  ";
    if (!flag.shortName.empty()) {
        line += std::string(flag.shortName) + ", ";
    }
    line += flag.name;
    if (!flag.valueSyntax.empty()) {
        line += "=" + std::string(flag.valueSyntax);
    }
    const std::string indent = "\n      ";
    line += indent;
    // A 0x0A byte never occurs inside a multibyte UTF-8 sequence, so this byte loop puts the
    // indent after each "\n" without splitting any character.
    for (const char byte : codec::encodeUtf8(flag.meaning)) {
        line += byte == '\n' ? indent : std::string(1, byte);
    }
    return line + "\n";
}

} // namespace

std::string helpText(const std::filesystem::path& defaultSettingsFile) {
    std::string text = codec::encodeUtf8(usage);
    for (const Flag& flag : flagTable()) {
        text += flagLine(flag);
    }
    text += "\nOhne --settings gilt die Einstellungsdatei " +
            codec::utf8FromPath(defaultSettingsFile) + "\n";
    return text + codec::encodeUtf8(exitStatus);
}

std::string versionText() {
    return "tarvolin-convert " + codec::encodeUtf8(build::versionText) + "\n";
}

} // namespace tarvolin::cli
