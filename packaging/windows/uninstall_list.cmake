# cmake -DSTAGING=DIR -DOUTPUT=FILE -P uninstall_list.cmake
# Writes the uninstaller's part of orvane.nsi for a staging folder: a Delete
# line per file and an RMDir line per folder, deepest first, so the uninstaller
# removes exactly what the installer put there. A CMake script, so that it
# runs the same where the installer is built on Linux or on Windows.
if(NOT IS_DIRECTORY "${STAGING}" OR NOT OUTPUT)
  message(FATAL_ERROR "usage: cmake -DSTAGING=DIR -DOUTPUT=FILE -P uninstall_list.cmake")
endif()

# An NSIS string of a path below $INSTDIR.
function(nsis_path relative out)
  string(REPLACE "/" "\\" path "${relative}")
  string(REPLACE "$" "$$" path "${path}")
  string(REPLACE "\"" "$\\\"" path "${path}")
  set(${out} "\"$INSTDIR\\${path}\"" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE "${STAGING}" "${STAGING}/*")
file(GLOB_RECURSE folders LIST_DIRECTORIES true RELATIVE "${STAGING}" "${STAGING}/*")
if(files)
  list(REMOVE_ITEM folders ${files})
endif()
list(SORT files)
# A folder sorts before what it holds: reversed, every folder comes after its contents.
list(SORT folders)
list(REVERSE folders)

set(lines "")
foreach(file IN LISTS files)
  nsis_path("${file}" path)
  string(APPEND lines "Delete ${path}\n")
endforeach()
foreach(folder IN LISTS folders)
  nsis_path("${folder}" path)
  string(APPEND lines "RMDir ${path}\n")
endforeach()
file(WRITE "${OUTPUT}" "${lines}")
