/*
 * Entry point of tarvolin-convert. It switches the standard streams to binary and parses the UTF-8
 * arguments. Then it either reports a usage error (status 2) or runs the command, and any
 * exception that escapes becomes a failure message with status 1.
 */
#include "command_line.hpp"
#include "run_command.hpp"
#include "system_io.hpp"

#include <exception>
#include <new>
#include <string>
#include <variant>
#include <vector>

int main(int argc, char* argv[]) {
    using namespace tarvolin::cli;
    try {
        useBinaryStandardStreams();
        const ParseResult parsed = parseCommandLine(utf8Arguments(argc, argv));
        if (const UsageError* error = std::get_if<UsageError>(&parsed)) {
            return reportUsageError(*error);
        }
        return runCommand(std::get<Command>(parsed));
    } catch (const std::bad_alloc&) {
        return reportFailure("zu wenig Arbeitsspeicher");
    } catch (const std::exception& error) {
        return reportFailure(std::string("unerwarteter Fehler (") + error.what() + ")");
    }
}
