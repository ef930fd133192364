#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvolin::session {

// The post as tarvolin-convert writes it and the web page shows it, in UTF-8: with Unix line ends
// ("\r\n" and then any lone "\r" become "\n"), or exactly as converted when keepCrLf is set.
std::string postBytes(std::u32string_view post, bool keepCrLf);

// The log lines of a run in UTF-8, each ended by "\n".
std::string logBytes(const std::vector<std::u32string>& lines);

} // namespace tarvolin::session
