#pragma once

#include <QString>

#include <string>
#include <string_view>

class QPlainTextEdit;

// Text between the window's controls and the engine, which counts one element per
// character and ends lines with "\r\n".
namespace tarvolin::app {

std::u32string toEngineText(const QString& text);
QString fromEngineText(std::u32string_view text);

// The memo's lines joined with "\r\n", every character as typed or pasted (non-breaking
// spaces stay non-breaking, which the memo's plain-text export would turn into blanks).
std::u32string memoTextForEngine(const QPlainTextEdit& memo);

// Engine text with "\n" line ends, as the memo and the clipboard take it.
QString withNewlines(std::u32string_view text);

} // namespace tarvolin::app
