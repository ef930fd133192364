#pragma once

#include "convert/options.hpp"

#include <string>

namespace tarvolin::cli::test {

// Every field of the options on one line, so that a failing comparison shows what differs.
std::string describe(const convert::Options& options);

} // namespace tarvolin::cli::test
