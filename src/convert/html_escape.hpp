#pragma once

// Text as the previews put it into HTML, shared by the forum and the Discord renderer.

#include "text.hpp"

namespace tarvolin::convert {

// Appends the text with the characters HTML gives a meaning ("&", "<", ">", quotes) escaped
// and each line break ("\r\n", or a lone "\r" or "\n") as "<br>".
void appendHtmlEscaped(Text& html, TextView text);

} // namespace tarvolin::convert
