/*
 * Fixture that runs the built converter as a child process inside a temporary root holding "home"
 * and "files" folders. run writes the input to a stdin file in the root and reads the stdout and
 * stderr files back after the process ends. runAtTerminal hands the input to a terminal runner
 * instead. The environment puts HOME and XDG_CONFIG_HOME inside the root and sets LC_ALL=C.UTF-8.
 * expectedPost and the two free functions turn a report into the engine's post with the line ends
 * the converter writes, so the two can be compared byte for byte.
 */
#include "converter_fixture.hpp"

#include "common/text_codec.hpp"
#include "program_run.hpp"
#include "report_texts.hpp"

#include <cstdlib>
#include <functional>

namespace tarvolin::cli::test {

using tarvolin::test::readBytes;
using tarvolin::test::writeBytes;

// home_ and files_ are built from root_'s path, so root_ must be declared, and thus constructed,
// before them.
ConverterTest::ConverterTest()
    : root_("tarvolin-cli-"), home_(root_.path() / "home"), files_(root_.path() / "files") {
    std::filesystem::create_directory(home_);
    std::filesystem::create_directory(files_);
}

// A folder that cannot be removed is reported as a test failure instead of being ignored.
ConverterTest::~ConverterTest() {
    if (!root_.remove()) {
        ADD_FAILURE() << "cannot remove " << root_.path();
    }
}

// The converter's command line, and an environment whose home and configuration folders lie
// in the test's own folder, so that the user's settings file is never read.
std::vector<std::string> ConverterTest::commandLine(const std::vector<std::string>& args) const {
    // The executable comes first, then the arguments in their given order, so "last flag wins"
    // cases keep their order.
    std::vector<std::string> words = {TARVOLIN_CONVERT_EXE};
    words.insert(words.end(), args.begin(), args.end());
    return words;
}

std::vector<std::string> ConverterTest::environment() const {
    return {"HOME=" + home_.string(), "XDG_CONFIG_HOME=" + (home_ / "config").string(),
            "LC_ALL=C.UTF-8"};
}

ProcessResult ConverterTest::run(const std::vector<std::string>& args,
                                 std::string_view input) const {
    // Fixed names in the root: each run overwrites the previous run's standard files, and a test
    // keeps only the returned strings.
    const StandardFiles files{root_.path() / "stdin", root_.path() / "stdout",
                              root_.path() / "stderr"};
    writeBytes(files.in, input);
    ProcessResult result;
    result.exitStatus = runProgram(commandLine(args), environment(), files);
    result.out = readBytes(files.out);
    result.err = readBytes(files.err);
    return result;
}

ProcessResult ConverterTest::runAtTerminal(const std::vector<std::string>& args,
                                           std::string_view input) const {
    // No stdin file here; the input is typed at the terminal instead.
    const StandardFiles files{{}, root_.path() / "stdout", root_.path() / "stderr"};
    ProcessResult result;
    result.exitStatus = runProgramAtTerminal(commandLine(args), environment(), files, input);
    result.out = readBytes(files.out);
    result.err = readBytes(files.err);
    return result;
}

std::filesystem::path ConverterTest::writeFile(const std::string& name,
                                               std::string_view bytes) const {
    const std::filesystem::path path = files_ / name;
    writeBytes(path, bytes);
    return path;
}

std::string ConverterTest::fixture(const std::string& name) {
    return tarvolin::test::reportText(name);
}

std::string ConverterTest::expectedPost(std::string_view reportUtf8,
                                        const convert::Options& options,
                                        const convert::ColourSource& colours) {
    // The engine gets the report the way the window holds it, with "\r\n" line ends.
    const convert::ConversionResult result =
        convert::convertReport(pastedReport(reportUtf8), options, colours);
    // The engine's "\r\n" become "\n", matching the converter's default output.
    return unixLineEnds(codec::encodeUtf8(result.post));
}

// Each "\n" gets a "\r" in front: "a\nb" becomes U"a\r\nb". A report already using "\r\n" would
// come out with "\r\r\n".
std::u32string pastedReport(std::string_view reportUtf8) {
    std::u32string report;
    for (const char32_t character : codec::decodeUtf8OrWindows1252(reportUtf8)) {
        if (character == U'\n') {
            report += U'\r';
        }
        report += character;
    }
    return report;
}

std::string unixLineEnds(std::string_view text) {
    std::string result;
    for (std::size_t index = 0; index < text.size(); ++index) {
        // Only a "\r" directly followed by "\n" is dropped: "a\r\nb\r" becomes "a\nb\r".
        if (!(text[index] == '\r' && index + 1 < text.size() && text[index + 1] == '\n')) {
            result += text[index];
        }
    }
    return result;
}

} // namespace tarvolin::cli::test
