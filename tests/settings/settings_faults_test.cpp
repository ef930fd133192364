// The settings file under faults: a writer killed at any moment, a write that hits the file
// size limit, and two processes writing at the same time. The file must always be wholly
// old or wholly new, and no process may lose another's key.

#include "concurrent_writers.hpp"
#include "settings/colour_table.hpp"
#include "settings/ini_file.hpp"
#include "settings/option_model.hpp"
#include "temp_settings.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include "child_process.hpp"

#include <csignal>
#include <sys/resource.h>
#endif

namespace tarvolin::settings {
namespace {

using test::namesIn;
using test::readBytes;
using test::TempFolder;
using test::writeBytes;

std::u32string u32(const std::string& ascii) {
    return {ascii.begin(), ascii.end()};
}

class SettingsFaults : public testing::Test {
  protected:
    TempFolder folder;
};

#ifdef _WIN32
constexpr const char* noKill = "POSIX only: Windows cannot fork a writer to kill it mid-write";
#else
using test::exitStatusOf;
using test::startChild;

// A size limit makes the write fail as a full disk does, with EFBIG.
std::string writeErrorText(const std::filesystem::path& path) {
    return "In " + path.string() + " kann nicht geschrieben werden. Die Datei wäre zu groß.";
}

// The file the killed writers work on: two counters among enough other lines that writing
// it takes a while, so that many kills land in the middle of a write.
std::string fileWithCounters(const std::string& text, const std::string& moon) {
    std::string bytes = "[Optionen]\r\nText=" + text + "\r\n";
    for (int i = 0; i < 400; ++i) {
        bytes += "Zeile" + std::to_string(i) + "=" + std::string(40, 'x') + "\r\n";
    }
    return bytes + "[Farben]\r\nMond=" + moon + "\r\n";
}

// Brings "Mond" up to "Text", then raises "Text" by one, forever; so "Mond" is always
// "Text" or one less.
int writeCountersForever(const std::filesystem::path& path) {
    const IniFile file(path);
    for (int n = file.readInteger(U"Optionen", U"Text", 0);; ++n) {
        file.writeInteger(U"Farben", U"Mond", n);
        file.writeInteger(U"Optionen", U"Text", n + 1);
    }
}
#endif

// After each kill the file is exactly one that some write left behind: the counters as
// they read, every other byte as it was, and the counters never going back.
TEST_F(SettingsFaults, WriterKilledAtRandomMomentsLeavesAWholeFile) {
#ifdef _WIN32
    GTEST_SKIP() << noKill;
#else
    constexpr int kills = 200;
    const auto path = folder.settingsPath();
    writeBytes(path, fileWithCounters("0", "0"));
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> microseconds(0, 20'000);
    int lastText = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const pid_t writer = startChild([&] { return writeCountersForever(path); });
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        ::kill(writer, SIGKILL);
        ASSERT_EQ(exitStatusOf(writer), -1);

        const IniFile file(path);
        const int text = file.readInteger(U"Optionen", U"Text", -1);
        const int moon = file.readInteger(U"Farben", U"Mond", -1);
        ASSERT_TRUE(moon == text || moon == text - 1) << "after kill " << kill;
        ASSERT_GE(text, lastText) << "after kill " << kill;
        ASSERT_EQ(readBytes(path), fileWithCounters(std::to_string(text), std::to_string(moon)))
            << "after kill " << kill;
        lastText = text;
    }
    EXPECT_GT(lastText, 0) << "no writer ever finished a write";

    // The next write clears away the temporary files the killed writers left behind.
    IniFile(path).writeString(U"Optionen", U"Text", U"fertig");
    EXPECT_EQ(namesIn(path.parent_path()),
              (std::vector<std::string>{"tarvolin.ini", "tarvolin.ini.lock"}));
#endif
}

TEST_F(SettingsFaults, OnlyOurOwnLeftoverTemporariesAreRemoved) {
    const auto path = folder.settingsPath();
    for (const std::string name : {"tarvolin.ini.tmp-a1B2c3", "tarvolin.ini.backup",
                                   "tarvolin.ini.tmp-1234567", "notes.tmp-a1B2c3"}) {
        writeBytes(path.parent_path() / name, "x");
    }
    IniFile(path).writeString(U"Optionen", U"Text", U"x");
    EXPECT_EQ(namesIn(path.parent_path()),
              (std::vector<std::string>{"notes.tmp-a1B2c3", "tarvolin.ini", "tarvolin.ini.backup",
                                        "tarvolin.ini.lock", "tarvolin.ini.tmp-1234567"}));
}

// Without a file to start from, a killed first write leaves either no file or a whole one.
TEST_F(SettingsFaults, FirstWriteKilledLeavesNoFileOrAWholeOne) {
#ifdef _WIN32
    GTEST_SKIP() << noKill;
#else
    const auto path = folder.settingsPath();
    for (int kill = 0; kill < 50; ++kill) {
        std::filesystem::remove(path);
        const pid_t writer = startChild([&] {
            IniFile(path).writeString(U"Optionen", U"Text", U"erster Wert");
            return 0;
        });
        std::this_thread::sleep_for(std::chrono::microseconds(kill * 100));
        ::kill(writer, SIGKILL);
        exitStatusOf(writer);
        if (std::filesystem::exists(path)) {
            ASSERT_EQ(readBytes(path), "[Optionen]\r\nText=erster Wert\r\n") << kill;
        }
    }
#endif
}

// A write under a file size limit, in a child process because the limit binds the whole
// process. Returns 0 when the write failed with the user's message, 1 when it succeeded,
// 2 when it failed with another message.
using SettingsWrite = std::function<void(const IniFile&)>;

#ifndef _WIN32
int writeUnderSizeLimit(const std::filesystem::path& path, rlim_t limit,
                        const SettingsWrite& write) {
    return exitStatusOf(startChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit fileSize{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &fileSize);
        try {
            write(IniFile(path));
        } catch (const WriteError& error) {
            return error.what() == writeErrorText(path) ? 0 : 2;
        }
        return 1;
    }));
}
#endif

struct SizeLimitCase {
    std::string name;
    SettingsWrite write;
    // An action of many writes keeps the keys written before the failing one, so its limits
    // stay below the old file's size, which makes its first write fail.
    bool singleWrite;
};

class SettingsSizeLimit : public testing::TestWithParam<SizeLimitCase> {
  protected:
    TempFolder folder;
};

const std::string oldFile = "[Optionen]\r\nText=alt\r\nTechs=1\r\n[Farben]\r\nMond=#FF0000\r\n" +
                            std::string(3000, ';') + "\r\n";

// Every limit below the new file's size makes the write fail with the user's message and
// keeps the old file byte for byte, without a temporary file left over; a limit of exactly
// the new size lets the same write through, so the limits above are the ones that matter.
TEST_P(SettingsSizeLimit, WriteBeyondTheLimitKeepsTheOldFile) {
#ifdef _WIN32
    GTEST_SKIP() << "POSIX only: Windows has no file size limit (RLIMIT_FSIZE) to fake a full disk";
#else
    const auto path = folder.settingsPath();
    writeBytes(path, oldFile);
    ASSERT_EQ(writeUnderSizeLimit(path, RLIM_INFINITY, GetParam().write), 1);
    const std::string newFile = readBytes(path);
    ASSERT_NE(newFile, oldFile);

    const rlim_t ceiling = GetParam().singleWrite ? newFile.size() : oldFile.size();
    for (const rlim_t limit : {rlim_t{0}, rlim_t{1}, ceiling / 2, ceiling - 1}) {
        writeBytes(path, oldFile);
        EXPECT_EQ(writeUnderSizeLimit(path, limit, GetParam().write), 0)
            << "limit " << limit << " (1: no error, 2: wrong message)";
        EXPECT_EQ(readBytes(path), oldFile) << "limit " << limit;
        EXPECT_EQ(namesIn(folder.path()),
                  (std::vector<std::string>{"tarvolin.ini", "tarvolin.ini.lock"}));
    }
    writeBytes(path, oldFile);
    EXPECT_EQ(writeUnderSizeLimit(path, newFile.size(), GetParam().write), 1);
    EXPECT_EQ(readBytes(path), newFile);
#endif
}

INSTANTIATE_TEST_SUITE_P(
    Writers, SettingsSizeLimit,
    testing::ValuesIn(std::vector<SizeLimitCase>{
        {"ChangedKey", [](const IniFile& file) { file.writeString(U"Optionen", U"Text", U"neu"); },
         true},
        {"NewKey", [](const IniFile& file) { file.writeBool(U"Optionen", U"Show", true); }, true},
        {"NewSection", [](const IniFile& file) { file.writeInteger(U"Smilie", U"Angreifer", 7); },
         true},
        {"SaveOptions", [](const IniFile& file) { saveOptions(file, factoryOptions()); }, false},
        {"FactoryColours",
         [](const IniFile& file) { writeFactoryColours(file, FactoryColours::Rapitforum); }, false},
    }),
    [](const auto& info) { return info.param.name; });

// Two writers, started together, each writing keys of its own.
struct ConcurrentCase {
    std::string name;
    std::u32string firstSection;
    std::u32string secondSection;
};

class SettingsConcurrentWriters : public testing::TestWithParam<ConcurrentCase> {
  protected:
    TempFolder folder;
};

constexpr int rounds = 5;
constexpr int keysPerWriter = 20;

std::u32string keyOf(char writer, int index) {
    return u32(std::string(1, writer) + std::to_string(index));
}

// Writes the writer's keys, each followed by a rewrite of the writer's own counter, so both
// writers keep changing the same file.
int writeKeys(const std::filesystem::path& path, std::u32string_view section, char writer) {
    const IniFile file(path);
    for (int i = 0; i < keysPerWriter; ++i) {
        file.writeString(section, keyOf(writer, i), u32("Wert " + std::to_string(i)));
        file.writeInteger(section, keyOf(writer, -1), i);
    }
    return 0;
}

// Round after round from no file at all, neither process loses a key of the other.
TEST_P(SettingsConcurrentWriters, NeitherLosesAKey) {
    const auto path = folder.settingsPath();
    for (int round = 0; round < rounds; ++round) {
        std::filesystem::remove(path);
        const ConcurrentCase& row = GetParam();
        ASSERT_EQ(test::runTogether({[&] { return writeKeys(path, row.firstSection, 'a'); },
                                     [&] { return writeKeys(path, row.secondSection, 'b'); }}),
                  (std::vector<int>{0, 0}));

        const IniFile file(path);
        const std::vector<std::pair<char, std::u32string>> writers = {{'a', row.firstSection},
                                                                      {'b', row.secondSection}};
        for (const auto& [writer, section] : writers) {
            EXPECT_EQ(file.readInteger(section, keyOf(writer, -1), -1), keysPerWriter - 1)
                << writer << " in round " << round;
            for (int i = 0; i < keysPerWriter; ++i) {
                ASSERT_EQ(file.readString(section, keyOf(writer, i), U""),
                          u32("Wert " + std::to_string(i)))
                    << writer << i << " in round " << round;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sections, SettingsConcurrentWriters,
                         testing::ValuesIn(std::vector<ConcurrentCase>{
                             {"SameSection", U"Farben", U"Farben"},
                             {"DifferentSections", U"Optionen", U"Farben"},
                         }),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tarvolin::settings
