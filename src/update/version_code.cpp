/*
 * Turns version texts and server bodies into int codes and compares them; runningVersionCode goes
 * through parseServerCode, so both keep its digit and overflow rules.
 */
#include "update/version_code.hpp"

#include <QString>

#include <limits>

namespace tarvolin::update {

int runningVersionCode(QStringView versionText) {
    QString digits = versionText.mid(1).toString();
    digits.remove(1, 1);
    return parseServerCode(digits.toLatin1()).value_or(0);
}

std::optional<int> parseServerCode(const QByteArray& body) {
    if (body.isEmpty()) {
        return std::nullopt;
    }
    constexpr int largest = std::numeric_limits<int>::max();
    int code = 0;
    for (const char c : body) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const int digit = c - '0';
        // Tested before multiplying, so code * 10 + digit never passes INT_MAX: "2147483647" is
        // accepted, "2147483648" gives no code.
        if (code > (largest - digit) / 10) {
            return std::nullopt;
        }
        code = code * 10 + digit;
    }
    return code;
}

bool isNewer(int server, int running) {
    return server > running;
}

} // namespace tarvolin::update
