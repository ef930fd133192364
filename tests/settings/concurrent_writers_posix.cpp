/*
 * Runs the writers together on POSIX: each is started through startChild and held on a shared pipe
 * until the parent releases all of them at once. One exit status is then collected per child, in
 * the order the writers were given.
 */
#include "concurrent_writers.hpp"

#include "child_process.hpp"

#include <stdexcept>
#include <string>
#include <unistd.h>

namespace tarvolin::settings::test {

// The children wait for one byte each on a pipe, which the parent writes once all are up.
std::vector<int> runTogether(const std::vector<std::function<int()>>& writers) {
    int start[2];
    if (::pipe(start) != 0) {
        throw std::runtime_error("no pipe");
    }
    std::vector<pid_t> children;
    for (const auto& writer : writers) {
        children.push_back(startChild([&] {
            char go = 0;
            // Each child reads exactly one byte, so the parent's one byte per writer releases
            // every child once. A failed read returns 3 instead of running the writer.
            return ::read(start[0], &go, 1) == 1 ? writer() : 3;
        }));
    }
    const std::string go(writers.size(), 'g');
    const bool started = ::write(start[1], go.data(), go.size()) == static_cast<ssize_t>(go.size());
    ::close(start[0]);
    ::close(start[1]);
    std::vector<int> statuses;
    for (const pid_t child : children) {
        statuses.push_back(exitStatusOf(child));
    }
    // Every child's status is collected before a failed start is reported.
    if (!started) {
        throw std::runtime_error("the writers could not be started");
    }
    return statuses;
}

} // namespace tarvolin::settings::test
