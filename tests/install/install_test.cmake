# cmake -DBUILD_DIR=... -DWITH_UI=ON|OFF -P install_test.cmake
# Installs the build into a fresh prefix of its own, then checks what a user
# gets: the programs, the desktop entry naming them and its icon, and the
# installed orvane-cli finding the installed parameter files from a program
# folder without "Data" and handing its pdf and download commands to the
# installed orvane-cli-pdf and orvane-cli-download.
function(fail)
  file(REMOVE_RECURSE "${prefix}")
  message(FATAL_ERROR ${ARGN})
endfunction()

execute_process(COMMAND mktemp -d --tmpdir orvane-install-XXXXXX OUTPUT_VARIABLE prefix OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  fail("cmake --install failed: ${output}")
endif()

set(expected bin/orvane-cli bin/orvane-cli-pdf bin/orvane-cli-download share/orvane/Data/04S1600.dat)
if(WITH_UI)
  file(STRINGS ${prefix}/share/applications/orvane.desktop exec REGEX "^Exec=")
  file(STRINGS ${prefix}/share/applications/orvane.desktop icon REGEX "^Icon=")
  string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" program "${exec}")
  string(REGEX REPLACE "^Icon=" "" icon "${icon}")
  list(APPEND expected bin/${program} share/icons/hicolor/scalable/apps/${icon}.svg)
endif()
foreach(file ${expected})
  if(NOT EXISTS ${prefix}/${file})
    fail("not installed: ${file}")
  endif()
endforeach()

file(MAKE_DIRECTORY ${prefix}/home)
execute_process(COMMAND ${prefix}/bin/orvane-cli --home ${prefix}/home params 04S1600.dat
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE error)
if(NOT result EQUAL 0 OR output STREQUAL "")
  fail("the installed orvane-cli did not read the installed 04S1600.dat (exit ${result}): ${error}")
endif()
# Without --home or $ORVANE_HOME an installed program keeps its data in the
# user's data folder, never in bin/.
if(EXISTS ${prefix}/bin/orvane.portable)
  fail("an installed bin/ must not be a portable layout")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=ORVANE_HOME --unset=XDG_DATA_HOME HOME=${prefix}/user
                        ${prefix}/bin/orvane-cli params 04S1600.dat
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE error)
if(NOT result EQUAL 0 OR NOT IS_DIRECTORY ${prefix}/user/.local/share/Orvane)
  fail("the installed orvane-cli did not take the user's data folder (exit ${result}): ${error}")
endif()
# The program folder holds no race day: the installed pdf program, found
# beside orvane-cli, says so.
execute_process(COMMAND ${prefix}/bin/orvane-cli --home ${prefix}/home pdf ${prefix}/home/day.pdf
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE error)
if(NOT result EQUAL 2 OR NOT error MATCHES "^レースデータがありません")
  fail("the installed orvane-cli pdf did not run the installed orvane-cli-pdf (exit ${result}): ${error}")
endif()
# An unknown provider: the installed download program, found beside
# orvane-cli, refuses it before it reads a password or goes online.
execute_process(COMMAND ${prefix}/bin/orvane-cli --home ${prefix}/home download --provider none --user u x.lzh
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE error)
if(NOT result EQUAL 1 OR NOT error MATCHES "^usage: orvane-cli download ")
  fail("the installed orvane-cli download did not run the installed orvane-cli-download (exit ${result}): ${error}")
endif()
file(REMOVE_RECURSE "${prefix}")
