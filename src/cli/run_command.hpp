#pragma once

#include "command_line.hpp"

#include <string>

namespace tarvolin::cli {

enum ExitStatus { success = 0, failure = 1, badUsage = 2 };

// Carries out a parsed command: prints the help or the version, or converts the report and
// writes the post to standard output. Returns the exit status.
int runCommand(const Command& command);

// Reports a failure on standard error. Returns the exit status for it.
int reportFailure(const std::string& message);

// Reports bad usage on standard error. Returns the exit status for it.
int reportUsageError(const UsageError& error);

} // namespace tarvolin::cli
