/*
 * Escapes text into HTML one character at a time. It appends to the caller's buffer rather than
 * building a new string.
 */
#include "html_escape.hpp"

namespace tarvolin::convert {

void appendHtmlEscaped(Text& html, TextView text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        switch (text[i]) {
        case U'&':
            html += U"&amp;";
            break;
        case U'<':
            html += U"&lt;";
            break;
        case U'>':
            html += U"&gt;";
            break;
        case U'"':
            html += U"&quot;";
            break;
        case U'\'':
            html += U"&#39;";
            break;
        case U'\r':
            html += U"<br>";
            // A "\r" followed by "\n" is one break. Skipping the "\n" stops "\r\n" from yielding
            // two "<br>", while a lone "\r" still gives one.
            if (i + 1 < text.size() && text[i + 1] == U'\n') {
                ++i;
            }
            break;
        case U'\n':
            html += U"<br>";
            break;
        default:
            html += text[i];
        }
    }
}

} // namespace tarvolin::convert
