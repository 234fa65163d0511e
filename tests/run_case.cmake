# Runs the cases of program_cases.cmake and prints a line for each: passed,
# skipped and why, or failed. Standard output is compared byte for byte,
# standard error and the exit status exactly; any case that fails makes the
# exit status non-zero.
#
# ctest runs one case of a build at a time, in the tests' build folder:
#   cmake -D CASE=name -D CONFIG=config -P run_case.cmake
# On its own, it runs every case (or the one CASE names) against a program
# built or installed anywhere, in a temporary folder of its own, and skips
# the cases that need the build's charinspect_silent_failure or its closed
# stdout watch; EMULATOR, a list, runs a program built for another
# platform, WINDOWS=ON expects Windows' texts, and EMSCRIPTEN=ON skips what
# node can't show:
#   cmake -D PROGRAM=/usr/bin/charinspect -P tests/run_case.cmake
#   cmake -D PROGRAM=charinspect.exe -D EMULATOR=wine -D WINDOWS=ON -P tests/run_case.cmake
# For the unit tests, it writes each case that the loop alone decides (no
# command line, shell, failure or second reader) as a C++ initializer of
# its name, input and output:
#   cmake -D UNIT_CASES=loop_cases.inc -P run_case.cmake

cmake_minimum_required(VERSION 3.25)
# The folder that this script made with mktemp, and only that, goes at the end.
set(temporary "")
if(DEFINED UNIT_CASES)
  set(unit_cases "")
elseif(DEFINED CONFIG)
  # PROGRAM, SILENT_FAILURE, CLOSED_STDOUT_WATCH, EMULATOR, WINDOWS, SHELL, EMSCRIPTEN
  include(${CMAKE_CURRENT_BINARY_DIR}/program-${CONFIG}.cmake)
  set(work ${CMAKE_CURRENT_BINARY_DIR})
elseif(DEFINED PROGRAM)
  get_filename_component(PROGRAM "${PROGRAM}" ABSOLUTE)
  if(NOT DEFINED WINDOWS)
    set(WINDOWS ${CMAKE_HOST_WIN32})
  endif()
  set(work ${CMAKE_CURRENT_BINARY_DIR})
  if(CMAKE_HOST_UNIX)
    find_program(SHELL sh)
    if("$ENV{TMPDIR}" MATCHES ";")
      message(FATAL_ERROR "CMake takes a ; in a path for two paths: run_case.cmake can't work in TMPDIR $ENV{TMPDIR}")
    endif()
    execute_process(COMMAND mktemp -d OUTPUT_VARIABLE work OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(temporary ${work})
  endif()
else()
  message(FATAL_ERROR "Say which program to run: cmake -D PROGRAM=path -P run_case.cmake")
endif()

# Prints a line on standard output.
function(say text)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${text}")
endfunction()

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
    set(failed TRUE PARENT_SCOPE)
  endif()
endfunction()

# Links the case's file to target, in place of the link that an earlier run
# made.
function(link target file)
  file(REMOVE "${dir}/${file}")
  get_filename_component(folder "${dir}/${file}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(CREATE_LINK "${target}" "${dir}/${file}" COPY_ON_ERROR SYMBOLIC)
endfunction()

function(program_case name)
  if(DEFINED CASE AND NOT name STREQUAL CASE)
    return()
  endif()
  set(found TRUE PARENT_SCOPE)
  cmake_parse_arguments(PARSE_ARGV 1 arg "NEXT_READER;SILENT_FAILURE;WATCH_CLOSED_STDOUT"
    "INPUT;STDIN;SHELL;NEEDS;OUTPUT;ERROR;STATUS;WINDOWS_OUTPUT;WINDOWS_ERROR" "ARGS;ANSWERS")
  if(DEFINED arg_ANSWERS)
    set(arg_OUTPUT "")
    foreach(code IN LISTS arg_ANSWERS)
      answer(${code} this)
      string(APPEND arg_OUTPUT "${this}")
    endforeach()
    string(APPEND arg_OUTPUT "${prompt}${closing}")
  endif()
  if(DEFINED UNIT_CASES)
    if(NOT (DEFINED arg_ARGS OR DEFINED arg_SHELL OR arg_NEXT_READER OR arg_SILENT_FAILURE OR arg_WATCH_CLOSED_STDOUT
        OR DEFINED arg_ERROR OR DEFINED arg_STATUS))
      unit_case()
      set(unit_cases "${unit_cases}" PARENT_SCOPE)
    endif()
    return()
  endif()
  if(arg_SILENT_FAILURE AND NOT SILENT_FAILURE)
    set(skip "it needs a build's charinspect_silent_failure")
  elseif(arg_WATCH_CLOSED_STDOUT AND NOT CLOSED_STDOUT_WATCH)
    set(skip "it needs the closed stdout watch of a native build on Linux")
  elseif(DEFINED arg_SHELL AND NOT (SHELL AND NOT EMULATOR))
    set(skip "a shell's command line needs a POSIX shell on the host that runs the program natively")
  elseif(arg_NEXT_READER AND NOT SHELL)
    set(skip "a second reader of the input needs a Unix shell on the host")
  elseif(arg_NEXT_READER AND EMSCRIPTEN)
    set(skip "node moves no descriptor's offset back, so a program under it can't give back what it read ahead")
  elseif(DEFINED arg_NEEDS)
    find_program(needed ${arg_NEEDS} NO_CACHE)
    if(NOT (EXISTS ${arg_NEEDS} OR needed))
      set(skip "there is no ${arg_NEEDS} here")
    endif()
  endif()
  if(skip)
    say("skipped: ${name}: ${skip}")
    return()
  endif()
  if(WINDOWS)
    foreach(field OUTPUT ERROR)
      if(DEFINED arg_WINDOWS_${field})
        set(arg_${field} "${arg_WINDOWS_${field}}")
      endif()
    endforeach()
  endif()

  set(dir ${work}/${name})
  file(MAKE_DIRECTORY ${dir})
  file(REMOVE "${dir}/input" "${dir}/output" "${dir}/error" "${dir}/output.expected" "${dir}/error.expected")
  set(stdin ${dir}/input)
  if(DEFINED arg_STDIN)
    set(stdin ${arg_STDIN})
  else()
    file(WRITE ${stdin} "${arg_INPUT}")
  endif()

  set(streams INPUT_FILE ${stdin} OUTPUT_FILE ${dir}/output ERROR_FILE ${dir}/error RESULT_VARIABLE status TIMEOUT 30
    WORKING_DIRECTORY ${dir})
  # An entry of PATH or LD_PRELOAD ends at a :, and one of LD_PRELOAD at a
  # blank too: whatever the build folder's path holds, what is found by
  # them is found through a link in the case's folder, named relative to it.
  if(DEFINED arg_SHELL)
    link(${PROGRAM} bin/charinspect)
    execute_process(COMMAND ${SHELL} -c "PATH=\"bin:$PATH\"; ${arg_SHELL}" ${streams})
  else()
    if(arg_SILENT_FAILURE)
      set(PROGRAM ${SILENT_FAILURE})
    endif()
    set(command ${EMULATOR} ${PROGRAM} ${arg_ARGS})
    # A sanitized program's AddressSanitizer refuses to come after a
    # preloaded library unless told to allow it; the watch, which only
    # passes each call on, may come first.
    if(arg_WATCH_CLOSED_STDOUT)
      link(${CLOSED_STDOUT_WATCH} closed_stdout_watch.so)
      set(command ${CMAKE_COMMAND} -E env LD_PRELOAD=./closed_stdout_watch.so ASAN_OPTIONS=verify_asan_link_order=0
        ${command})
    endif()
    if(arg_NEXT_READER)
      set(command ${SHELL} -c "\"$@\"\ncat" sh ${command})
    endif()
    execute_process(COMMAND ${command} ${streams})
  endif()

  check("Standard output" "${arg_OUTPUT}" ${dir}/output)
  check("Standard error" "${arg_ERROR}" ${dir}/error)
  if(NOT DEFINED arg_STATUS)
    set(arg_STATUS 0)
  endif()
  if(arg_STATUS MATCHES "^SIG" AND status GREATER 128)
    execute_process(COMMAND ${SHELL} -c "kill -l ${status}" OUTPUT_VARIABLE signal OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(status SIG${signal})
  endif()
  if(NOT status STREQUAL arg_STATUS)
    message(SEND_ERROR "Exit status: expected ${arg_STATUS}, got ${status}")
    set(failed TRUE)
  endif()
  if(failed)
    say("failed: ${name}")
  else()
    say("passed: ${name}")
  endif()
endfunction()

# Appends the case to unit_cases, its input and output as C++ literals of
# escaped bytes, a line of the text to a piece.
macro(unit_case)
  if(DEFINED arg_STDIN)
    file(READ ${arg_STDIN} input HEX)
  else()
    string(HEX "${arg_INPUT}" input)
  endif()
  string(HEX "${arg_OUTPUT}" output)
  string(APPEND unit_cases "{\"${name}\",")
  foreach(text input output)
    string(REGEX REPLACE "(..)" "\\\\x\\1" ${text} "${${text}}")
    string(REPLACE "\\x0a" "\\x0a\"\n \"" ${text} "${${text}}")
    string(APPEND unit_cases "\n \"${${text}}\"s,")
  endforeach()
  string(APPEND unit_cases "},\n")
endmacro()

include(${CMAKE_CURRENT_LIST_DIR}/program_cases.cmake)
if(DEFINED UNIT_CASES)
  file(WRITE ${UNIT_CASES} "${unit_cases}")
endif()
if(DEFINED CASE AND NOT found)
  message(SEND_ERROR "No case is named ${CASE}")
endif()
if(temporary)
  file(REMOVE_RECURSE "${temporary}")
endif()
