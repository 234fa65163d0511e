# Where there is no SIGPIPE, a reader of standard output that goes away is a
# write error: on an endless input the program must end, with status 1 and
# the diagnostic. Run in the tests' build directory.
include(${CMAKE_CURRENT_BINARY_DIR}/program-${CONFIG}.cmake)
execute_process(COMMAND ${SHELL} -c "yes a 2>/dev/null" COMMAND ${EMULATOR} ${PROGRAM} COMMAND head -c 60
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULTS_VARIABLE statuses TIMEOUT 30)
list(GET statuses 1 status)
if(NOT status STREQUAL "1" OR NOT err MATCHES "^charinspect: write error: [^\r\n]+\r?\n$")
  message(FATAL_ERROR "status ${status}, standard error \"${err}\"")
endif()
