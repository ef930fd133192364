#include "command_line.hpp"
#include "run_command.hpp"

#include <algorithm>
#include <exception>
#include <string>
#include <variant>
#include <vector>

int main(int argc, char* argv[]) {
    using namespace tarvolin::cli;
    try {
        const ParseResult parsed =
            parseCommandLine(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
        if (const UsageError* error = std::get_if<UsageError>(&parsed)) {
            return reportUsageError(*error);
        }
        return runCommand(std::get<Command>(parsed));
    } catch (const std::exception& error) {
        return reportFailure(error.what());
    }
}
