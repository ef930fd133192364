/*
 * Table-driven checks of how the updater turns versions into integers it can compare: the running
 * version text into a code, the server's body into an optional code, and two codes into a
 * newer-or-not verdict. Each row's name is streamed into a failed expectation.
 */
#include "update/version_code.hpp"

#include <QString>

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace tarvolin::update;

namespace {

struct RunningCodeRow {
    std::string name;
    QString versionText;
    int code;
};

// "V2.2" becomes 22 by dropping the letter and the dot in second place. "V10.1", whose dot comes
// third, yields 0, as do a bare letter and an empty text.
TEST(RunningVersionCode, DropsTheLetterAndTheSeparator) {
    const std::vector<RunningCodeRow> rows = {
        {"released version", "V2.2", 22},
        {"two-digit minor number", "V3.10", 310},
        {"separator not second after the letter", "V10.1", 0},
        {"letter only", "V", 0},
        {"empty text", "", 0},
    };
    for (const RunningCodeRow& row : rows) {
        EXPECT_EQ(runningVersionCode(row.versionText), row.code) << row.name;
    }
}

struct ServerCodeRow {
    std::string name;
    QByteArray body;
    std::optional<int> code;
};

// The body must consist of digits only. A line end, a space, a sign, a hexadecimal prefix or
// markup gives nullopt, as does any value above 2147483647, while leading zeros are accepted
// ("0022" gives 22).
TEST(ParseServerCode, AcceptsOnlyAWholeDecimalNumber) {
    const std::vector<ServerCodeRow> rows = {
        {"newer code", "23", 23},
        {"zero", "0", 0},
        {"leading zeros", "0022", 22},
        {"largest int", "2147483647", std::numeric_limits<int>::max()},
        {"beyond int", "2147483648", std::nullopt},
        {"far beyond int", "99999999999999999999", std::nullopt},
        {"empty body", "", std::nullopt},
        {"trailing line feed", "23\n", std::nullopt},
        {"trailing carriage return and line feed", "23\r\n", std::nullopt},
        {"leading space", " 23", std::nullopt},
        {"plus sign", "+23", std::nullopt},
        {"minus sign", "-5", std::nullopt},
        {"hexadecimal", "0x17", std::nullopt},
        {"html page", "<html>23</html>", std::nullopt},
    };
    for (const ServerCodeRow& row : rows) {
        EXPECT_EQ(parseServerCode(row.body), row.code) << row.name;
    }
}

struct ComparisonRow {
    std::string name;
    int server;
    int running;
    bool newer;
};

// Codes compare as integers, so 100 is newer than 22 although "100" sorts first as text, and 5 is
// not newer than 22.
TEST(IsNewer, ComparesNumbersNotTexts) {
    const std::vector<ComparisonRow> rows = {
        {"greater code", 23, 22, true},
        {"same code", 22, 22, false},
        {"fewer digits but textually greater", 5, 22, false},
        {"more digits but textually smaller", 100, 22, true},
    };
    for (const ComparisonRow& row : rows) {
        EXPECT_EQ(isNewer(row.server, row.running), row.newer) << row.name;
    }
}

} // namespace
