#pragma once

#include <string>

// Why a file could not be opened or written, in German, for the messages the user reads.
namespace tarvolin::settings {

// The cause of a failed file operation, from its error number (errno), as a German sentence
// ending in a full stop: "Die Datei existiert nicht.", "Keine Berechtigung.", "Der
// Datenträger ist voll." and so on. An error number without a German text of its own gets a
// general German sentence with the system's text in parentheses. UTF-8.
std::string germanFileErrorCause(int errorNumber);

} // namespace tarvolin::settings
