#pragma once

#include <string>
#include <string_view>

namespace tarvolin::session {

// The report as the conversion takes it: a leading UTF-8 byte-order mark dropped, each line
// decoded as UTF-8 or Windows-1252, and every line end ("\r\n", "\n" or "\r") made "\r\n",
// as a report pasted into the window has them.
std::u32string decodeReport(std::string_view bytes);

} // namespace tarvolin::session
