# What each compiler family needs to build this project the same way. C++ only:
# the options must not reach the resource compiler of the Windows program.
if(MSVC)
  # The sources are UTF-8 (the Japanese literals are read in the machine's code
  # page otherwise); standard conformance; __cplusplus with its real value
  # (MSVC reports 199711L without /Zc:__cplusplus).
  add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:/W4;/permissive-;/Zc:__cplusplus;/utf-8>")
  # std::getenv and std::strerror as the standard has them: MSVC's _s
  # variants would be another copy of the code for one compiler.
  add_compile_definitions(_CRT_SECURE_NO_WARNINGS)
else()
  add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Wpedantic>")
endif()

if(WIN32)
  # windows.h without the min/max macros, which break std::min and
  # numeric_limits<>::max, and without the seldom used headers (its winsock.h
  # clashes with the winsock2.h that curl includes).
  add_compile_definitions(NOMINMAX WIN32_LEAN_AND_MEAN)
endif()

# vcpkg puts header-only packages (SimpleIni) on no include path of their own:
# its include folder is what /usr/include is on Linux.
if(VCPKG_INSTALLED_DIR AND VCPKG_TARGET_TRIPLET)
  include_directories(SYSTEM ${VCPKG_INSTALLED_DIR}/${VCPKG_TARGET_TRIPLET}/include)
endif()
