#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Starting a program for the end-to-end tests; each system has a file of its own
// (program_run_posix.cpp, program_run_windows.cpp).
namespace tarvolin::cli::test {

struct StandardFiles {
    std::filesystem::path in;
    std::filesystem::path out;
    std::filesystem::path err;
};

// Runs the program (words[0], the arguments after it, all UTF-8) with standard input read
// from files.in and standard output and error written to files.out and files.err, and waits
// for it. On POSIX `environment` ("NAME=value") is the program's whole environment; on
// Windows the program inherits the test's, since the settings file there does not depend
// on it. Returns the exit status; -1, with a test failure, when the program crashed or hung
// and was ended.
int runProgram(const std::vector<std::string>& words, const std::vector<std::string>& environment,
               const StandardFiles& files);

// The same with standard input a pseudo-terminal without echo, at which `typed` is typed and
// then Ctrl+D; files.in is not used. POSIX only: on Windows it fails the test.
int runProgramAtTerminal(const std::vector<std::string>& words,
                         const std::vector<std::string>& environment, const StandardFiles& files,
                         std::string_view typed);

} // namespace tarvolin::cli::test
