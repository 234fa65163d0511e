# Runs one case of program_cases.cmake, in the tests' build directory:
# cmake -D CASE=name -P run_case.cmake. Standard output is compared byte for
# byte, standard error and the exit status exactly.

include(${CMAKE_CURRENT_BINARY_DIR}/program-${CONFIG}.cmake) # PROGRAM, EMULATOR, WINDOWS, SHELL

function(show text result)
  string(REPLACE "\r" "\\r" text "${text}")
  string(REPLACE "\n" "\\n\n" text "${text}")
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

function(check what expected actual_file)
  if(WINDOWS)
    string(REPLACE "\n" "\r\n" expected "${expected}")
  endif()
  file(WRITE ${actual_file}.expected "${expected}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${actual_file}.expected ${actual_file}
    RESULT_VARIABLE differ)
  if(differ)
    file(READ ${actual_file} actual)
    show("${expected}" expected)
    show("${actual}" actual)
    message(SEND_ERROR "${what} differs. Expected:\n${expected}\nActual:\n${actual}")
  endif()
endfunction()

function(program_case name)
  if(NOT name STREQUAL CASE)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "NEXT_READER;SILENT_FAILURE"
    "INPUT;STDIN;OUTPUT;ERROR;STATUS;WINDOWS_OUTPUT;WINDOWS_ERROR" "ARGS")
  if(WINDOWS)
    foreach(field OUTPUT ERROR)
      if(DEFINED arg_WINDOWS_${field})
        set(arg_${field} "${arg_WINDOWS_${field}}")
      endif()
    endforeach()
  endif()

  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${name})
  file(MAKE_DIRECTORY ${dir})
  file(REMOVE ${dir}/input ${dir}/output ${dir}/error ${dir}/output.expected ${dir}/error.expected)
  set(stdin ${dir}/input)
  if(DEFINED arg_STDIN)
    set(stdin ${arg_STDIN})
  else()
    file(WRITE ${stdin} "${arg_INPUT}")
  endif()

  if(arg_SILENT_FAILURE)
    set(PROGRAM ${SILENT_FAILURE})
  endif()
  set(command ${EMULATOR} ${PROGRAM} ${arg_ARGS})
  if(arg_NEXT_READER)
    set(command ${SHELL} -c "\"$@\"\ncat" sh ${command})
  endif()
  execute_process(COMMAND ${command}
    INPUT_FILE ${stdin} OUTPUT_FILE ${dir}/output ERROR_FILE ${dir}/error
    RESULT_VARIABLE status TIMEOUT 30)

  check("Standard output" "${arg_OUTPUT}" ${dir}/output)
  check("Standard error" "${arg_ERROR}" ${dir}/error)
  if(NOT DEFINED arg_STATUS)
    set(arg_STATUS 0)
  endif()
  if(NOT status STREQUAL arg_STATUS)
    message(SEND_ERROR "Exit status: expected ${arg_STATUS}, got ${status}")
  endif()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/program_cases.cmake)
