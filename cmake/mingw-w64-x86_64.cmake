# Cross build of the three driver libraries as 64-bit Windows DLLs with Debian's MinGW-w64
# toolchain (package g++-mingw-w64-x86-64-posix: the posix threads variant, which std::mutex
# needs):
#   cmake -S . -B build-win -G Ninja --toolchain cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ZEPT_MINGW x86_64-w64-mingw32)
find_program(CMAKE_C_COMPILER NAMES ${ZEPT_MINGW}-gcc-posix ${ZEPT_MINGW}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${ZEPT_MINGW}-g++-posix ${ZEPT_MINGW}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${ZEPT_MINGW}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${ZEPT_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
