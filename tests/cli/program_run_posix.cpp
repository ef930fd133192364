/*
 * POSIX side of starting the program for the end-to-end tests. The two public functions each add
 * the child's standard input to a set of posix_spawn file actions: a file, or the
 * pseudo-terminal's terminal end. spawnAndWait then adds standard output and error as files,
 * starts the program with the given arguments and with the given environment as its whole
 * environment, and calls whileRunning once the start has succeeded or failed. waitForExit then
 * polls until the child ends and gives its exit status, or -1 with a test failure on a signal or a
 * hang.
 */
#include "program_run.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace tarvolin::cli::test {

namespace {

// A run that takes this long is taken for a hang and ended, so that no test waits forever.
constexpr auto hangLimit = std::chrono::seconds(120);

// Owns one posix_spawn_file_actions_t from construction to destruction; copying is deleted so that
// the actions are never destroyed twice. The child carries out the actions in the order they were
// added.
class SpawnActions {
  public:
    SpawnActions() { posix_spawn_file_actions_init(&actions_); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;

    // A file that the action creates gets mode 0600.
    void open(int descriptor, const std::filesystem::path& path, int flags) {
        posix_spawn_file_actions_addopen(&actions_, descriptor, path.c_str(), flags, 0600);
    }
    void duplicate(int from, int descriptor) {
        posix_spawn_file_actions_adddup2(&actions_, from, descriptor);
    }
    const posix_spawn_file_actions_t* get() const { return &actions_; }

  private:
    posix_spawn_file_actions_t actions_;
};

// Polls every 5 ms without blocking until the child has ended or hangLimit has passed. On timeout
// the child is killed and then reaped, so no zombie is left behind.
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

// The pointers point into words, so words must outlive the result; the final nullptr ends the
// array, as posix_spawn requires.
std::vector<char*> pointersTo(const std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (const std::string& word : words) {
        pointers.push_back(const_cast<char*>(word.c_str()));
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Starts the program with standard input as the actions give it, output and error into the
// files; whileRunning is called once the process has started.
int spawnAndWait(const std::vector<std::string>& words, const std::vector<std::string>& environment,
                 SpawnActions& actions, const StandardFiles& files,
                 const std::function<void()>& whileRunning) {
    actions.open(1, files.out, O_WRONLY | O_CREAT | O_TRUNC);
    actions.open(2, files.err, O_WRONLY | O_CREAT | O_TRUNC);
    std::vector<char*> argv = pointersTo(words);
    std::vector<char*> envp = pointersTo(environment);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so words[0] must be a path to the program.
    if (posix_spawn(&pid, argv[0], actions.get(), nullptr, argv.data(), envp.data()) != 0) {
        ADD_FAILURE() << "cannot start " << words[0];
        // whileRunning runs on this path too, so the caller's cleanup, such as closing the
        // terminal's other end, always happens.
        whileRunning();
        return -1;
    }
    whileRunning();
    return waitForExit(pid);
}

} // namespace

int runProgram(const std::vector<std::string>& words, const std::vector<std::string>& environment,
               const StandardFiles& files) {
    SpawnActions actions;
    actions.open(0, files.in, O_RDONLY);
    return spawnAndWait(words, environment, actions, files, [] {});
}

// A pseudo-terminal without echo: the program reads the typed lines, then the end of input
// that Ctrl+D gives at the start of a line.
int runProgramAtTerminal(const std::vector<std::string>& words,
                         const std::vector<std::string>& environment, const StandardFiles& files,
                         std::string_view typed) {
    // The controlling side of the pseudo-terminal, opened without becoming the test's controlling
    // terminal.
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0) {
        ADD_FAILURE() << "cannot open a pseudo-terminal";
        return -1;
    }
    // The terminal end, with echo turned off, is what the program gets as standard input.
    const int typingEnd = open(ptsname(terminal), O_RDWR | O_NOCTTY);
    termios settings{};
    tcgetattr(typingEnd, &settings);
    settings.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(typingEnd, TCSANOW, &settings);
    SpawnActions actions;
    actions.duplicate(typingEnd, 0);
    // The typed text plus the Ctrl+D byte; it ends input only at the start of a line, so typed
    // should end with a line feed.
    const std::string input = std::string(typed) + "\x04";
    const int status = spawnAndWait(words, environment, actions, files, [&] {
        // The parent closes its copy of the terminal end once the child holds it, then types the
        // input.
        close(typingEnd);
        EXPECT_EQ(write(terminal, input.data(), input.size()), static_cast<ssize_t>(input.size()));
    });
    close(terminal);
    return status;
}

} // namespace tarvolin::cli::test
