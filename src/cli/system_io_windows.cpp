#include "system_io.hpp"

#include <windows.h>

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <memory>

namespace tarvolin::cli {

namespace {

struct LocalFreer {
    void operator()(wchar_t** block) const { ::LocalFree(block); }
};

std::string utf8Of(const wchar_t* wide) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) {
        return {};
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
    text.pop_back(); // the terminating zero
    return text;
}

} // namespace

// argv holds the arguments in the ANSI code page, which cannot hold every file name; the
// wide command line can.
std::vector<std::string> utf8Arguments(int /*argc*/, char* /*argv*/[]) {
    int count = 0;
    const std::unique_ptr<wchar_t*, LocalFreer> wide(
        ::CommandLineToArgvW(::GetCommandLineW(), &count));
    std::vector<std::string> arguments;
    for (int index = 1; wide && index < count; ++index) {
        arguments.push_back(utf8Of(wide.get()[index]));
    }
    return arguments;
}

// In text mode the C runtime would make "\n" into "\r\n" on output and the reverse on input.
void useBinaryStandardStreams() {
    ::_setmode(::_fileno(stdin), _O_BINARY);
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
}

// A Windows console ends typed input with Ctrl+Z on a line of its own.
std::u32string_view endOfInputKeys() {
    return U"Strg+Z und Eingabe";
}

// The C runtime refuses a folder with "Permission denied"; the reason is that it is a folder.
std::FILE* openForReading(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        errno = EISDIR;
        return nullptr;
    }
    return ::_wfopen(path.c_str(), L"rb");
}

} // namespace tarvolin::cli
