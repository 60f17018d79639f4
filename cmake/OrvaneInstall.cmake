# cmake --install: the programs, the sample course parameter files (found by
# the programs relative to their own folder) and the desktop entry with its icon.
if(TARGET orvane-cli)
  # orvane-cli runs orvane-cli-download and, where there is Qt, orvane-cli-pdf from its own folder.
  install(TARGETS orvane-cli orvane-cli-download RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  if(TARGET orvane-cli-pdf)
    install(TARGETS orvane-cli-pdf RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endif()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/Data DESTINATION ${CMAKE_INSTALL_DATADIR}/orvane)
if(TARGET orvane)
  install(TARGETS orvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${CMAKE_SOURCE_DIR}/resources/orvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/orvane.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

# The same files as a Debian package (cpack in the build folder).
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  include(${CMAKE_CURRENT_LIST_DIR}/OrvanePackage.cmake)
endif()
