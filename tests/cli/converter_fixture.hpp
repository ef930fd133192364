#pragma once

#include "convert/conversion.hpp"
#include "temporary_folder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tarvolin::cli::test {

struct ProcessResult {
    int exitStatus = -1; // -1 when the process did not end by itself
    std::string out;
    std::string err;
};

// Runs the built tarvolin-convert in a temporary folder of its own. Its home and
// configuration folders lie inside that folder, so the user's settings file is never read;
// the settings files of a test lie beside them.
class ConverterTest : public ::testing::Test {
  protected:
    ConverterTest();
    ~ConverterTest() override;

    // Runs the converter with these arguments, the input bytes on standard input.
    ProcessResult run(const std::vector<std::string>& args, std::string_view input = {}) const;
    // The same with standard input a terminal at which the input, which ends in a line
    // break, is typed and ended with Ctrl+D.
    ProcessResult runAtTerminal(const std::vector<std::string>& args, std::string_view input) const;

    // Writes a file into the test's own folder and returns its path.
    std::filesystem::path writeFile(const std::string& name, std::string_view bytes) const;

    // The bytes of a stored report (or of a large one made from them); a missing or empty
    // file fails the test at once, naming the file.
    static std::string fixture(const std::string& name);

    // The post the engine makes of a report, written as the converter writes it without
    // --crlf; the report's line ends are made "\r\n" first.
    static std::string expectedPost(std::string_view reportUtf8, const convert::Options& options,
                                    const convert::ColourSource& colours);

    const std::filesystem::path& home() const { return home_; }
    const std::filesystem::path& files() const { return files_; }

  private:
    std::vector<std::string> commandLine(const std::vector<std::string>& args) const;
    std::vector<std::string> environment() const;

    tarvolin::test::TemporaryFolder root_;
    std::filesystem::path home_;
    std::filesystem::path files_;
};

// The report with "\r\n" line ends, decoded from UTF-8, as the window holds a pasted report.
std::u32string pastedReport(std::string_view reportUtf8);

// "\r\n" replaced by "\n".
std::string unixLineEnds(std::string_view text);

} // namespace tarvolin::cli::test
