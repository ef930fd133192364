#include "concurrent_writers.hpp"
#include "settings/ini_file.hpp"
#include "temp_settings.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#ifndef _WIN32
#include "child_process.hpp"

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace tarvolin::settings {
namespace {

using test::namesIn;
using test::readBytes;
using test::TempFolder;
using test::writeBytes;
#ifndef _WIN32
using test::exitStatusOf;
using test::startChild;
#endif

std::string writeErrorText(const std::filesystem::path& path, const std::string& cause) {
    return "In " + path.string() + " kann nicht geschrieben werden. " + cause;
}

// The message of the WriteError a write throws, or "no error".
std::string errorOfWrite(const std::filesystem::path& path) {
    try {
        IniFile(path).writeString(U"Optionen", U"Text", U"neu");
    } catch (const WriteError& error) {
        return error.what();
    }
    return "no error";
}

class IniFileFailure : public testing::Test {
  protected:
    TempFolder folder;
};

// The tests run as root, who may write into any folder whatever its permissions. These
// places refuse root too: a folder path that runs through a regular file, the proc file
// system, which lets nobody create files, and a folder standing where the file should be.
TEST_F(IniFileFailure, PlacesThatCannotHoldTheFileGiveTheUsersMessage) {
    writeBytes(folder.path() / "datei", "kein Ordner");
    std::filesystem::create_directory(folder.path() / "ordner");
    std::vector<std::pair<std::filesystem::path, std::string>> places = {
        {folder.path() / "datei" / "tarvolin.ini", "Ein Teil des Pfades ist kein Ordner."},
        {folder.path() / "ordner", "Das ist ein Ordner, keine Datei."},
    };
#ifndef _WIN32
    places.emplace_back("/proc/tarvolin.ini", "Die Datei oder ihr Ordner existiert nicht.");
#endif
    for (const auto& [path, cause] : places) {
        EXPECT_EQ(errorOfWrite(path), writeErrorText(path, cause));
    }
    EXPECT_EQ(readBytes(folder.path() / "datei"), "kein Ordner");
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "ordner"));
}

// A full disk, made with a file size limit that binds root as well: the new file cannot be
// written, so the old one must stay exactly as it was and no temporary file may remain.
TEST_F(IniFileFailure, FullDiskLeavesTheOldFileByteIdentical) {
#ifdef _WIN32
    GTEST_SKIP() << "POSIX only: Windows has no file size limit (RLIMIT_FSIZE) to fake a full disk";
#else
    const std::string old = "[Optionen]\r\nText=alt\r\nTechs=1\r\n";
    writeBytes(folder.settingsPath(), old);
    const std::string expectedError =
        writeErrorText(folder.settingsPath(), "Die Datei wäre zu groß.");
    const int status = exitStatusOf(startChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{8, 8};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            IniFile(folder.settingsPath()).writeString(U"Optionen", U"Text", U"neu");
        } catch (const WriteError& error) {
            return error.what() == expectedError ? 0 : 2;
        }
        return 1;
    }));
    EXPECT_EQ(status, 0) << "1: no error, 2: wrong message";
    EXPECT_EQ(readBytes(folder.settingsPath()), old);
    EXPECT_EQ(namesIn(folder.path()),
              (std::vector<std::string>{"tarvolin.ini", "tarvolin.ini.lock"}));
#endif
}

// A file the user may not write (read-only) gives the user's message and stays as it was.
TEST_F(IniFileFailure, ReadOnlyFileGivesTheUsersMessageAndStaysAsItWas) {
    const std::string old = "[Optionen]\r\nText=alt\r\n";
    writeBytes(folder.settingsPath(), old);
    std::filesystem::permissions(folder.settingsPath(),
                                 std::filesystem::perms::owner_write |
                                     std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
#ifndef _WIN32
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root may write read-only files";
    }
#endif
    EXPECT_EQ(errorOfWrite(folder.settingsPath()),
              writeErrorText(folder.settingsPath(), "Keine Berechtigung."));
    EXPECT_EQ(readBytes(folder.settingsPath()), old);
    EXPECT_EQ(namesIn(folder.path()),
              (std::vector<std::string>{"tarvolin.ini", "tarvolin.ini.lock"}));
    std::filesystem::permissions(folder.settingsPath(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
}

// Two writers that write different keys at the same time, starting from no file at all:
// every key of both ends up in the file, in one section.
TEST_F(IniFileFailure, ConcurrentWritersLoseNoKey) {
    constexpr int keysPerWriter = 40;
    const auto writeKeys = [&](char prefix) {
        const IniFile file(folder.settingsPath());
        for (int i = 0; i < keysPerWriter; ++i) {
            const std::string key = prefix + std::to_string(i);
            file.writeString(U"Farben", std::u32string(key.begin(), key.end()), U"#123456");
        }
        return 0;
    };
    ASSERT_EQ(test::runTogether({[&] { return writeKeys('a'); }, [&] { return writeKeys('b'); }}),
              (std::vector<int>{0, 0}));

    const IniFile file(folder.settingsPath());
    for (char prefix : {'a', 'b'}) {
        for (int i = 0; i < keysPerWriter; ++i) {
            const std::string key = prefix + std::to_string(i);
            EXPECT_EQ(file.readString(U"Farben", std::u32string(key.begin(), key.end()), U""),
                      U"#123456")
                << key;
        }
    }
    const std::string bytes = readBytes(folder.settingsPath());
    EXPECT_EQ(bytes.find("[Farben]"), bytes.rfind("[Farben]")) << "one section only";
}

} // namespace
} // namespace tarvolin::settings
