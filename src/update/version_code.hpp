#pragma once

#include <QByteArray>
#include <QStringView>

#include <optional>

// Version codes: the running program's number and the number the update server publishes.
// A newer release is one whose code is greater; the comparison is numeric, so "5" is
// older than "22".
namespace tarvolin::update {

// The running version code read from the version text the about box shows: the first
// character and then the second character of the rest are dropped, the remainder is a
// decimal number ("V2.2" gives 22). A text whose remainder is no number gives 0, so any
// published code counts as newer.
int runningVersionCode(QStringView versionText);

// The server's code: the whole body must be a decimal number without sign, spaces or
// line break that fits an int; anything else gives no code.
std::optional<int> parseServerCode(const QByteArray& body);

bool isNewer(int server, int running);

} // namespace tarvolin::update
