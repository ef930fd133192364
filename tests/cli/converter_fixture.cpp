#include "converter_fixture.hpp"

#include "common/text_codec.hpp"
#include "program_run.hpp"
#include "report_texts.hpp"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <thread>

namespace tarvolin::cli::test {

namespace {

std::string readBytes(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::filesystem::path makeTemporaryFolder() {
    std::mt19937 random{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate =
            std::filesystem::temp_directory_path() / ("tarvolin-cli-" + std::to_string(random()));
        if (std::filesystem::create_directory(candidate)) {
            return candidate;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

// Removes the folder and everything in it; false when something stayed.
bool removeTree(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> entries;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        entries.push_back(entry->path());
    }
    for (const std::filesystem::path& entry : entries) {
        if (std::filesystem::is_directory(std::filesystem::symlink_status(entry, error))) {
            removeTree(entry);
        } else {
            std::filesystem::remove(entry, error);
        }
    }
    return std::filesystem::remove(folder, error) && !error;
}

} // namespace

ConverterTest::ConverterTest()
    : root_(makeTemporaryFolder()), home_(root_ / "home"), files_(root_ / "files") {
    std::filesystem::create_directory(home_);
    std::filesystem::create_directory(files_);
}

// On Windows a file stays busy for a moment after the program that had it open has ended
// (Wine's server, a virus scanner), so removing is tried again for up to a second. The
// entries are listed before they are removed: a file that is only marked for deletion
// still shows in its folder, and a removal while listing could meet it again and again.
ConverterTest::~ConverterTest() {
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (removeTree(root_)) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ADD_FAILURE() << "cannot remove " << root_;
}

// The converter's command line, and an environment whose home and configuration folders lie
// in the test's own folder, so that the user's settings file is never read.
std::vector<std::string> ConverterTest::commandLine(const std::vector<std::string>& args) const {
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
    const StandardFiles files{root_ / "stdin", root_ / "stdout", root_ / "stderr"};
    writeBytes(files.in, input);
    ProcessResult result;
    result.exitStatus = runProgram(commandLine(args), environment(), files);
    result.out = readBytes(files.out);
    result.err = readBytes(files.err);
    return result;
}

ProcessResult ConverterTest::runAtTerminal(const std::vector<std::string>& args,
                                           std::string_view input) const {
    const StandardFiles files{{}, root_ / "stdout", root_ / "stderr"};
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
    const convert::ConversionResult result =
        convert::convertReport(pastedReport(reportUtf8), options, colours);
    return unixLineEnds(codec::encodeUtf8(result.post));
}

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
        if (!(text[index] == '\r' && index + 1 < text.size() && text[index + 1] == '\n')) {
            result += text[index];
        }
    }
    return result;
}

} // namespace tarvolin::cli::test
