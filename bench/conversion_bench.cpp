// Whole conversions through the same entry point the window and the command use, on the
// large reports, with colouring off and on (colours read from a real settings file,
// afresh for every coloured item), and on cuts of 200 KB to 2 MB of one report to show growth.

#include "common/text_codec.hpp"
#include "convert/conversion.hpp"
#include "report_texts.hpp"
#include "settings/colour_table.hpp"
#include "settings/ini_colour_source.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

namespace {

using namespace tarvolin;

// A report as the window hands it over: "\r\n" line ends, decoded.
std::u32string readReport(const std::string& name) {
    std::string text;
    for (const char c : test::reportText(name)) {
        if (c == '\n') {
            text += '\r';
        }
        text += c;
    }
    return codec::decodeUtf8OrWindows1252(text);
}

// The first `size` characters of a report, cut at a line end.
std::u32string prefix(const std::u32string& text, std::size_t size) {
    const auto end = text.rfind(U"\r\n", size);
    return text.substr(0, end == std::u32string::npos ? size : end);
}

const settings::IniFile& colourFile() {
    static const settings::IniFile file = [] {
        const auto path = std::filesystem::temp_directory_path() / "tarvolin-bench.ini";
        std::filesystem::remove(path);
        settings::IniFile ini(path);
        settings::writeFactoryColours(ini, settings::FactoryColours::Bbcode);
        return ini;
    }();
    return file;
}

void convert(benchmark::State& state, const std::u32string& report, bool colour) {
    convert::Options options;
    options.colour = colour;
    const settings::IniColourSource colours(colourFile());
    for (auto _ : state) {
        benchmark::DoNotOptimize(convert::convertReport(report, options, colours));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * report.size()));
}

void registerReport(const std::string& label, const std::u32string& report) {
    for (const bool colour : {false, true}) {
        benchmark::RegisterBenchmark(
            (label + (colour ? "/colour" : "/plain")).c_str(),
            [report, colour](benchmark::State& state) { convert(state, report, colour); })
            ->Unit(benchmark::kMillisecond);
    }
}

void registerReports() {
    registerReport("acs16v16_tabs", readReport("acs_16v16_six_rounds_tabs_all_types.txt"));
    registerReport("acs16v16_blanks", readReport("acs_16v16_six_rounds_blanks_all_types.txt"));
    const auto noRound = readReport("repeated_no_round_report_2mb.txt");
    for (const std::size_t kilobytes : {200, 400, 1000}) {
        registerReport("no_round_" + std::to_string(kilobytes) + "kb",
                       prefix(noRound, kilobytes * 1024));
    }
    registerReport("no_round_2mb", noRound);
    const auto rounds = readReport("repeated_report_2mb.txt");
    registerReport("rounds_200kb", prefix(rounds, 200 * 1024));
    registerReport("rounds_2mb", rounds);
}

} // namespace

int main(int argc, char** argv) {
    try {
        registerReports();
    } catch (const std::runtime_error& missing) {
        std::cerr << "tarvolin_bench: " << missing.what() << '\n';
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
