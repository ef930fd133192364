#pragma once

#include <functional>
#include <vector>

namespace tarvolin::settings::test {

// Starts every writer at the same moment and returns their exit statuses in order (99 for a
// writer that threw). On POSIX each writer is a child process. Windows cannot fork, so
// there each is a thread; every write opens the settings file and its lock file afresh,
// and a LockFileEx lock belongs to the handle, so two threads exclude each other exactly
// as two processes do.
std::vector<int> runTogether(const std::vector<std::function<int()>>& writers);

} // namespace tarvolin::settings::test
