# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 toolchain, posix thread model
# (std::thread and std::mutex need it). Use with -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_prefix x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_prefix}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_prefix}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_prefix}-windres)

# Headers and libraries come from the MinGW tree only; programs (the compilers, cmake's
# helpers) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Header-only libraries serve the target as they are; Debian keeps utf8cpp's CMake package
# in the build machine's multiarch folder, which a cross build does not search.
if(EXISTS /usr/lib/x86_64-linux-gnu/cmake/utf8cpp)
  set(utf8cpp_DIR /usr/lib/x86_64-linux-gnu/cmake/utf8cpp CACHE PATH "utf8cpp's CMake package")
endif()

# One self-contained .exe: the C++ runtime and winpthread linked in, so a program runs on a
# bare Windows (or under Wine) without MinGW's DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Test programs are run through Wine when cmake or ctest runs them.
find_program(TARVOLIN_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(TARVOLIN_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TARVOLIN_WINE})
endif()
