// Writes the settings file of a first start as the C++ code writes it: the option keys as
// "Optionen speichern" writes them after a start without a settings file, then the factory
// colours of one format. The scripts that drive the web page and the converter take their
// settings files from here, so that no script keeps a copy of the keys, their values or
// the colour table.
//
//     tarvolin-factory-settings FILE [bbcode|rapitforum]

#include "common/utf8_path.hpp"
#include "settings/colour_table.hpp"
#include "settings/ini_file.hpp"
#include "settings/option_model.hpp"

#include <filesystem>
#include <iostream>
#include <string_view>

namespace {

using namespace tarvolin;

int usage() {
    std::cerr << "Aufruf: tarvolin-factory-settings DATEI [bbcode|rapitforum]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        return usage();
    }
    const std::string_view format = argc == 3 ? argv[2] : "bbcode";
    if (format != "bbcode" && format != "rapitforum") {
        return usage();
    }
    const std::filesystem::path path = codec::pathFromUtf8(argv[1]);
    try {
        std::filesystem::remove(path);
        const settings::IniFile file(path);
        settings::saveOptions(file, settings::loadOptions(file));
        settings::writeFactoryColours(file, format == "bbcode"
                                                ? settings::FactoryColours::Bbcode
                                                : settings::FactoryColours::Rapitforum);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
