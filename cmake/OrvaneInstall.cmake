# cmake --install: the programs, the sample course parameter files (found by
# the programs relative to their own folder) and the desktop entry with its icon.
install(TARGETS orvane-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET orvane-cli-pdf)
  # orvane-cli runs orvane-cli-pdf from its own folder.
  install(TARGETS orvane-cli-pdf RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/Data DESTINATION ${CMAKE_INSTALL_DATADIR}/orvane)
if(TARGET orvane)
  install(TARGETS orvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${CMAKE_SOURCE_DIR}/resources/orvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/orvane.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()
