/*
 * Checks that germanFileErrorCause turns errno values into German sentences, and that a code
 * without its own sentence gets a generic German one followed by the system's strerror text in
 * parentheses.
 */
#include "settings/file_error.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace tarvolin::settings {
namespace {

TEST(GermanFileErrorCause, NamesTheCommonCausesInGerman) {
    EXPECT_EQ(germanFileErrorCause(ENOENT), "Die Datei oder ihr Ordner existiert nicht.");
    EXPECT_EQ(germanFileErrorCause(EACCES), "Keine Berechtigung.");
    EXPECT_EQ(germanFileErrorCause(ENOSPC), "Der Datenträger ist voll.");
    EXPECT_EQ(germanFileErrorCause(EROFS), "Das Dateisystem ist schreibgeschützt.");
}

TEST(GermanFileErrorCause, UnknownCauseAddsTheSystemsTextAfterAGermanOne) {
    EXPECT_EQ(germanFileErrorCause(EPROTO),
              std::string("Unbekannter Fehler (") + std::strerror(EPROTO) + ").");
}

} // namespace
} // namespace tarvolin::settings
