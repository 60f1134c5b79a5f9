# Shared part of the mingw-w64 toolchain files; the including file sets MINGW_TRIPLE.
set(CMAKE_SYSTEM_NAME Windows)
# The compilers' thread model, chosen by the preset. The test programs need "posix": GoogleTest
# needs std::mutex, which the win32-thread compilers lack. The shipped exe takes "win32", which
# spares it the static POSIX threads runtime and the newer system functions that one imports.
set(MINGW_THREAD_MODEL posix CACHE STRING "Thread model of the mingw-w64 compilers: posix or win32")
set_property(CACHE MINGW_THREAD_MODEL PROPERTY STRINGS posix win32)
# CMake's checks compile in projects of their own, which must see the same choice.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES MINGW_THREAD_MODEL)
set(CMAKE_C_COMPILER ${MINGW_TRIPLE}-gcc-${MINGW_THREAD_MODEL})
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLE}-g++-${MINGW_THREAD_MODEL})
# With link-time optimisation the static libraries, and the archive of an exe's own objects that
# CMake links, hold GCC's intermediate code, which only the archiver and index of the same
# compiler read.
set(CMAKE_AR ${MINGW_TRIPLE}-gcc-ar-${MINGW_THREAD_MODEL})
set(CMAKE_RANLIB ${MINGW_TRIPLE}-gcc-ranlib-${MINGW_THREAD_MODEL})
foreach(language C CXX)
  set(CMAKE_${language}_COMPILER_AR ${CMAKE_AR})
  set(CMAKE_${language}_COMPILER_RANLIB ${CMAKE_RANLIB})
endforeach()
set(CMAKE_RC_COMPILER ${MINGW_TRIPLE}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
