# The desktop program on Windows: its icon and version resource, and a qt.conf
# that lets the programs and tests of the build tree find vcpkg's Qt plugins
# and translations (a deployed program has them beside itself instead).
set(windows_resources ${CMAKE_SOURCE_DIR}/resources/windows)
set(generated ${CMAKE_CURRENT_BINARY_DIR}/generated)
# The version resource takes plain numbers: minor version "01" is 1 there.
math(EXPR ORVANE_VERSION_MINOR_NUMBER "${PROJECT_VERSION_MINOR}")
configure_file(${windows_resources}/orvane_version.h.in ${generated}/orvane_version.h @ONLY)
target_sources(orvane PRIVATE ${windows_resources}/orvane.rc)
set_source_files_properties(${windows_resources}/orvane.rc PROPERTIES INCLUDE_DIRECTORIES
                                                                   "${generated};${windows_resources}")

if(VCPKG_INSTALLED_DIR AND VCPKG_TARGET_TRIPLET)
  file(CONFIGURE OUTPUT ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/qt.conf
       CONTENT "[Paths]\nPrefix = ${VCPKG_INSTALLED_DIR}/${VCPKG_TARGET_TRIPLET}\nPlugins = Qt6/plugins\nTranslations = translations/Qt6\n")
endif()

# The single-instance guard reads the user's SID.
target_link_libraries(orvane_ui PUBLIC advapi32)
