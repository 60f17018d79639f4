# cmake -DPROGRAM=... -P loads_only_core.cmake
# Fails when PROGRAM needs to start a library that only its pdf command (Qt)
# or its download command (curl, OpenSSL, libpsl) uses (Linux: ldd).
execute_process(COMMAND ldd ${PROGRAM} RESULT_VARIABLE result OUTPUT_VARIABLE libraries ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ldd ${PROGRAM} failed: ${error}")
endif()
if(libraries MATCHES "(libQt|libcurl|libssl|libcrypto|libpsl)[^\n]*")
  message(FATAL_ERROR "${PROGRAM} loads ${CMAKE_MATCH_0}:\n${libraries}")
endif()
