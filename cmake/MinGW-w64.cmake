# Cross build for 64-bit Windows with Debian's MinGW-w64, the posix threading model named
# explicitly (the win32 model has no std::mutex or std::thread, and installing both switches
# what the unsuffixed compiler is). Executables run under Wine, so that CTest and
# gtest_discover_tests can start them; their Wine prefix is the build tree's own.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VELMORA_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VELMORA_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VELMORA_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${VELMORA_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VELMORA_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C++ run-time and the threads library are linked in, so that an executable needs no
# DLL beside it on Windows or on Wine's path.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Debian's 64-bit loader, found directly: the wine script looks for the 32-bit one first.
find_program(VELMORA_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(VELMORA_WINE NAMES wine64 wine)
# No debug channels, no device polling, no offer to install Mono or Gecko, no menu entries.
set(VELMORA_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
set(CMAKE_CROSSCOMPILING_EMULATOR
    env WINEPREFIX=${VELMORA_WINE_PREFIX} WINEDEBUG=-all
    "WINEDLLOVERRIDES=winebus.sys,mscoree,mshtml,winemenubuilder.exe=d" ${VELMORA_WINE})
