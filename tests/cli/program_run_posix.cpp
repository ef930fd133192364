#include "program_run.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

namespace tarvolin::cli::test {

namespace {

// A run that takes this long is taken for a hang and ended, so that no test waits forever.
constexpr auto hangLimit = std::chrono::seconds(120);

class SpawnActions {
  public:
    SpawnActions() { posix_spawn_file_actions_init(&actions_); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;

    void open(int descriptor, const std::filesystem::path& path, int flags) {
        posix_spawn_file_actions_addopen(&actions_, descriptor, path.c_str(), flags, 0600);
    }
    const posix_spawn_file_actions_t* get() const { return &actions_; }

  private:
    posix_spawn_file_actions_t actions_;
};

int waitForExit(pid_t pid) {
    const auto deadline = std::chrono::steady_clock::now() + hangLimit;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            ADD_FAILURE() << "tarvolin-convert did not end and was killed";
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!WIFEXITED(status)) {
        ADD_FAILURE() << "tarvolin-convert ended by signal " << WTERMSIG(status);
        return -1;
    }
    return WEXITSTATUS(status);
}

std::vector<char*> pointersTo(const std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (const std::string& word : words) {
        pointers.push_back(const_cast<char*>(word.c_str()));
    }
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

int runProgram(const std::vector<std::string>& words, const std::vector<std::string>& environment,
               const StandardFiles& files) {
    SpawnActions actions;
    actions.open(0, files.in, O_RDONLY);
    actions.open(1, files.out, O_WRONLY | O_CREAT | O_TRUNC);
    actions.open(2, files.err, O_WRONLY | O_CREAT | O_TRUNC);
    std::vector<char*> argv = pointersTo(words);
    std::vector<char*> envp = pointersTo(environment);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], actions.get(), nullptr, argv.data(), envp.data()) != 0) {
        ADD_FAILURE() << "cannot start " << words[0];
        return -1;
    }
    return waitForExit(pid);
}

} // namespace tarvolin::cli::test
