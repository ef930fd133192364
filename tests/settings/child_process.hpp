#pragma once

// Child processes for the tests that kill a writer or limit its file size: POSIX only.

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace tarvolin::settings::test {

// Runs `body` in a child process whose exit status is what `body` returns (99 when it
// throws).
inline pid_t startChild(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        int status = 99;
        try {
            status = body();
        } catch (...) {
        }
        ::_exit(status);
    }
    return child;
}

// The child's exit status; -1 when it did not exit by itself (it was killed).
inline int exitStatusOf(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace tarvolin::settings::test
