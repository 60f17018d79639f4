# cmake -DPROGRAM=... -P loads_no_qt.cmake
# Fails when PROGRAM needs a Qt library to start (Linux: ldd).
execute_process(COMMAND ldd ${PROGRAM} RESULT_VARIABLE result OUTPUT_VARIABLE libraries ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ldd ${PROGRAM} failed: ${error}")
endif()
if(libraries MATCHES "libQt")
  message(FATAL_ERROR "${PROGRAM} loads Qt:\n${libraries}")
endif()
