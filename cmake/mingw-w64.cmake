# Cross-building for 64-bit Windows with Debian's mingw-w64 (the posix thread
# model, which std::thread and std::mutex need). scripts/cross-windows passes
# this file and ORVANE_CROSS_PREFIX, the prefix of the libraries it built for
# Windows (libarchive, curl, GoogleTest); the programs it makes run under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ORVANE_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ORVANE_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORVANE_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ORVANE_MINGW_TRIPLET}-windres)

# Headers and libraries come from the mingw sysroot and the prefix only, never
# from the build machine; programs (the compilers, the tools) from the build machine.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ORVANE_CROSS_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/${ORVANE_MINGW_TRIPLET} ${ORVANE_CROSS_PREFIX})
if(ORVANE_CROSS_PREFIX)
  list(APPEND CMAKE_PREFIX_PATH ${ORVANE_CROSS_PREFIX})
  # The prefix holds static libraries: their headers must not declare DLL imports.
  string(APPEND CMAKE_CXX_FLAGS_INIT " -DLIBARCHIVE_STATIC -DCURL_STATICLIB")
  # Its headers are what /usr/include is on Linux (SimpleIni, header-only, is found there).
  set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES ${ORVANE_CROSS_PREFIX}/include)
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One self-contained .exe each: no libstdc++/libgcc/winpthread DLLs to ship
# beside the programs or to put on wine's path. GCC 12's static libstdc++ also
# holds std::type_info::operator==, which C++23 makes inline in every object
# that compares types (GCC bug 110572): the two are the same function.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--allow-multiple-definition")

# Test discovery runs the test programs under wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
