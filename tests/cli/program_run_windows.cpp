#include "program_run.hpp"

#include <gtest/gtest.h>

#include <windows.h>

namespace tarvolin::cli::test {

namespace {

// A run that takes this long is taken for a hang and ended, so that no test waits forever.
constexpr DWORD hangLimitMilliseconds = 120'000;
// Exit codes from here up are exceptions (NTSTATUS errors), such as an access violation.
constexpr DWORD firstExceptionCode = 0xC0000000;

std::wstring wide(const std::string& utf8) {
    const int size =
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(),
                          size);
    return text;
}

// One argument as the C runtime's command-line parser takes it apart again: in quotes, with
// the backslashes before a quote, and those at the end, doubled.
std::wstring quoted(const std::wstring& argument) {
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        return argument;
    }
    std::wstring result = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t character : argument) {
        if (character == L'\\') {
            ++backslashes;
            continue;
        }
        result.append(character == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        result += character;
        backslashes = 0;
    }
    result.append(2 * backslashes, L'\\');
    return result + L"\"";
}

// A handle the started program inherits.
HANDLE inheritable(const std::filesystem::path& path, DWORD access, DWORD creation) {
    SECURITY_ATTRIBUTES security{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return ::CreateFileW(path.c_str(), access,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &security,
                         creation, FILE_ATTRIBUTE_NORMAL, nullptr);
}

class Handles {
  public:
    Handles() = default;
    Handles(const Handles&) = delete;
    Handles& operator=(const Handles&) = delete;
    ~Handles() {
        for (HANDLE handle : handles_) {
            if (handle != nullptr && handle != INVALID_HANDLE_VALUE) {
                ::CloseHandle(handle);
            }
        }
    }
    HANDLE keep(HANDLE handle) {
        handles_.push_back(handle);
        return handle;
    }

  private:
    std::vector<HANDLE> handles_;
};

// Wine fails now and then to start a program (ERROR_INTERNAL_ERROR, when its loader cannot
// place the new process in memory); a second try starts it.
bool startProcess(const std::wstring& program, std::wstring& commandLine, STARTUPINFOW& startup,
                  PROCESS_INFORMATION& process) {
    constexpr int attempts = 5;
    for (int attempt = 1;; ++attempt) {
        if (::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                             CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process)) {
            return true;
        }
        if (attempt == attempts || ::GetLastError() != ERROR_INTERNAL_ERROR) {
            return false;
        }
        ::Sleep(100);
    }
}

} // namespace

int runProgram(const std::vector<std::string>& words,
               const std::vector<std::string>& /*environment*/, const StandardFiles& files) {
    std::wstring commandLine;
    for (const std::string& word : words) {
        commandLine += (commandLine.empty() ? L"" : L" ") + quoted(wide(word));
    }
    Handles handles;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = handles.keep(inheritable(files.in, GENERIC_READ, OPEN_EXISTING));
    startup.hStdOutput = handles.keep(inheritable(files.out, GENERIC_WRITE, CREATE_ALWAYS));
    startup.hStdError = handles.keep(inheritable(files.err, GENERIC_WRITE, CREATE_ALWAYS));
    PROCESS_INFORMATION process{};
    const std::wstring program = wide(words[0]);
    if (!startProcess(program, commandLine, startup, process)) {
        ADD_FAILURE() << "cannot start " << words[0] << " (error " << ::GetLastError() << ")";
        return -1;
    }
    handles.keep(process.hThread);
    handles.keep(process.hProcess);
    if (::WaitForSingleObject(process.hProcess, hangLimitMilliseconds) != WAIT_OBJECT_0) {
        ::TerminateProcess(process.hProcess, 1);
        ::WaitForSingleObject(process.hProcess, INFINITE);
        ADD_FAILURE() << "tarvolin-convert did not end and was ended";
        return -1;
    }
    DWORD exitCode = 0;
    ::GetExitCodeProcess(process.hProcess, &exitCode);
    if (exitCode >= firstExceptionCode) {
        ADD_FAILURE() << "tarvolin-convert ended by exception 0x" << std::hex << exitCode;
        return -1;
    }
    return static_cast<int>(exitCode);
}

int runProgramAtTerminal(const std::vector<std::string>& words,
                         const std::vector<std::string>& /*environment*/,
                         const StandardFiles& /*files*/, std::string_view /*typed*/) {
    ADD_FAILURE() << "no pseudo-terminal on Windows to run " << words[0] << " at";
    return -1;
}

} // namespace tarvolin::cli::test
