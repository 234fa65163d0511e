# Windows, x86-64, with MinGW-w64's posix-threads compilers. Programs are
# linked statically so that each .exe runs on its own, and run through Wine
# where it is installed, in a prefix of the build's that leaves the user's be.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(WINE wine)
if(WINE)
  # Debian 13's Wine 10 aborts wherever TMPDIR is set.
  set(CMAKE_CROSSCOMPILING_EMULATOR env -u TMPDIR WINEDEBUG=-all WINEPREFIX=${CMAKE_BINARY_DIR}/wine ${WINE})
elseif(BUILD_TESTING)
  message(WARNING "wine not found: the tests can't run here (tools/install-deps windows installs it)")
endif()
