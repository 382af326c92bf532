# Cross-build for 64-bit Windows with Debian's MinGW-w64 (./ked windows):
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         -DKED_QT_PREFIX=<Qt for Windows, tools/build-qt-windows.sh> -DQT_HOST_PATH=/usr
# The posix thread model: the core uses std::thread.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KED_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KED_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KED_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${KED_MINGW_TRIPLE}-windres)

# Libraries and headers for Windows only (zlib: libz-mingw-w64-dev, Qt from its own
# prefix); programs of the host.
set(CMAKE_FIND_ROOT_PATH /usr/${KED_MINGW_TRIPLE} ${KED_QT_PREFIX})
if(KED_QT_PREFIX)
  list(APPEND CMAKE_PREFIX_PATH ${KED_QT_PREFIX})
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KED_QT_PREFIX)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The test executables and the build's own ked-cli runs go through Wine.
find_program(KED_WINE NAMES wine wine64)
if(KED_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KED_WINE})
endif()

# zlib linked in too (libz.a rather than the import library of zlib1.dll).
set(ZLIB_USE_STATIC_LIBS ON)
