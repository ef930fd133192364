#pragma once

// A post counted as a forum counts it, and the line that tells the user after a conversion:
// "15.825 Zeichen, davon 6.191 Formatierung (39 %)", with a limit ", 2 Teile" after it; for
// Discord "3 Nachrichten, 4.812 Zeichen".

#include "options.hpp"
#include "text.hpp"

#include <cstddef>
#include <vector>

namespace tarvolin::convert {

struct PostCount {
    std::size_t characters = 0;
    std::size_t markup = 0; // the characters of the format's tags
};

PostCount countPost(TextView post, MarkupFormat format);

// The share in whole percent, rounded half up (39.5 % is 40 %); 0 of an empty whole.
std::size_t percentOf(std::size_t part, std::size_t whole);

// The count line of a finished post and the messages or parts it is sent in. The whole post
// is counted, without the parts' headings and the tags a cut adds.
Text countLine(TextView post, const std::vector<Text>& messages, const Options& options);

} // namespace tarvolin::convert
