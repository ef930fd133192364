#include "converter_fixture.hpp"

#include "common/text_codec.hpp"
#include "report_texts.hpp"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <iterator>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace tarvolin::cli::test {

namespace {

// A run that takes this long is taken for a hang and ended, so that no test waits forever.
constexpr auto hangLimit = std::chrono::seconds(120);

std::string readBytes(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::filesystem::path makeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvolin-cli-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    return pattern;
}

class SpawnActions {
  public:
    SpawnActions() { posix_spawn_file_actions_init(&actions_); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;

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

// Runs the converter with standard input as the actions give it; whileRunning is called
// once the process has started.
ProcessResult runConverter(const std::vector<std::string>& args, SpawnActions& actions,
                           const std::filesystem::path& root, const std::filesystem::path& home,
                           const std::function<void()>& whileRunning) {
    const std::filesystem::path outPath = root / "stdout";
    const std::filesystem::path errPath = root / "stderr";
    actions.open(1, outPath, O_WRONLY | O_CREAT | O_TRUNC);
    actions.open(2, errPath, O_WRONLY | O_CREAT | O_TRUNC);
    std::vector<std::string> words = {TARVOLIN_CONVERT_EXE};
    words.insert(words.end(), args.begin(), args.end());
    const std::vector<std::string> environment = {
        "HOME=" + home.string(), "XDG_CONFIG_HOME=" + (home / "config").string(), "LC_ALL=C.UTF-8"};
    std::vector<char*> argv;
    for (const std::string& word : words) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& entry : environment) {
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    envp.push_back(nullptr);

    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], actions.get(), nullptr, argv.data(), envp.data()) != 0) {
        ADD_FAILURE() << "cannot start " << TARVOLIN_CONVERT_EXE;
        return {};
    }
    whileRunning();
    ProcessResult result;
    result.exitStatus = waitForExit(pid);
    result.out = readBytes(outPath);
    result.err = readBytes(errPath);
    return result;
}

} // namespace

ConverterTest::ConverterTest()
    : root_(makeTemporaryFolder()), home_(root_ / "home"), files_(root_ / "files") {
    std::filesystem::create_directory(home_);
    std::filesystem::create_directory(files_);
}

ConverterTest::~ConverterTest() {
    std::filesystem::remove_all(root_);
}

ProcessResult ConverterTest::run(const std::vector<std::string>& args,
                                 std::string_view input) const {
    const std::filesystem::path inPath = root_ / "stdin";
    writeBytes(inPath, input);
    SpawnActions actions;
    actions.open(0, inPath, O_RDONLY);
    return runConverter(args, actions, root_, home_, [] {});
}

// A pseudo-terminal without echo: the converter reads the typed lines, then the end of
// input that Ctrl+D gives at the start of a line.
ProcessResult ConverterTest::runAtTerminal(const std::vector<std::string>& args,
                                           std::string_view input) const {
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0) {
        ADD_FAILURE() << "cannot open a pseudo-terminal";
        return {};
    }
    const int typingEnd = open(ptsname(terminal), O_RDWR | O_NOCTTY);
    termios settings{};
    tcgetattr(typingEnd, &settings);
    settings.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(typingEnd, TCSANOW, &settings);
    SpawnActions actions;
    actions.duplicate(typingEnd, 0);
    const std::string typed = std::string(input) + "\x04";
    ProcessResult result = runConverter(args, actions, root_, home_, [&] {
        close(typingEnd);
        EXPECT_EQ(write(terminal, typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
    });
    close(terminal);
    return result;
}

std::filesystem::path ConverterTest::writeFile(const std::string& name,
                                               std::string_view bytes) const {
    const std::filesystem::path path = files_ / name;
    writeBytes(path, bytes);
    return path;
}

std::string ConverterTest::fixture(const std::string& name) {
    return tarvolin::test::reportText(name);
}

std::string ConverterTest::expectedPost(std::string_view reportUtf8,
                                        const convert::Options& options,
                                        const convert::ColourSource& colours) {
    const convert::ConversionResult result =
        convert::convertReport(pastedReport(reportUtf8), options, colours);
    return unixLineEnds(codec::encodeUtf8(result.post));
}

std::u32string pastedReport(std::string_view reportUtf8) {
    std::u32string report;
    for (const char32_t character : codec::decodeUtf8OrWindows1252(reportUtf8)) {
        if (character == U'\n') {
            report += U'\r';
        }
        report += character;
    }
    return report;
}

std::string unixLineEnds(std::string_view text) {
    std::string result;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (!(text[index] == '\r' && index + 1 < text.size() && text[index + 1] == '\n')) {
            result += text[index];
        }
    }
    return result;
}

} // namespace tarvolin::cli::test
