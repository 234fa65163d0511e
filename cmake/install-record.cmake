# The record of what the installs of this build put in place, kept in
# install-record.txt beside this file in the build folder, and read by
# uninstall.cmake. Each line is one of
#
#   file ROOT PATH SHA256    a file that an install put in place
#   made ROOT FOLDER         a folder that an install made
#
# where ROOT is where the install went ($DESTDIR and the prefix) and every
# path is written in hex, so that no character of it, ";" and "]" among
# them, is ever read as CMake syntax. The record is made when the build
# is configured, by the user who owns the build folder; root can add to
# it without taking it over.
#
# A whole install runs charinspect_check_destinations before it writes
# anything and charinspect_keep_record after: the first refuses to write
# over any file that no install of this build put there, the second
# notes the checksum of each file put in place.

set(charinspect_build "${CMAKE_CURRENT_LIST_DIR}")
set(charinspect_record "${charinspect_build}/install-record.txt")
# Each file the install writes, relative to the prefix, in hex.
set(charinspect_files @charinspect_files@)
set(charinspect_top_level @PROJECT_IS_TOP_LEVEL@)

function(charinspect_unhex hex result)
  string(LENGTH "${hex}" length)
  set(text "")
  foreach(at RANGE 0 ${length} 2)
    if(at LESS length)
      string(SUBSTRING "${hex}" ${at} 2 byte)
      math(EXPR byte "0x${byte}")
      string(ASCII ${byte} char)
      string(APPEND text "${char}")
    endif()
  endforeach()
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

function(charinspect_read_record result)
  set(lines "")
  if(EXISTS "${charinspect_record}")
    file(STRINGS "${charinspect_record}" lines REGEX "^(file|made) ")
  endif()
  set(${result} "${lines}" PARENT_SCOPE)
endfunction()

function(charinspect_write_record lines)
  list(REMOVE_DUPLICATES lines)
  list(JOIN lines "\n" text)
  if(lines)
    string(APPEND text "\n")
  endif()
  file(WRITE "${charinspect_record}" "${text}")
endfunction()

function(charinspect_refuse text)
  # A leading blank keeps CMake from wrapping the line.
  message(FATAL_ERROR " charinspect: ${text}")
endfunction()

# Where this install goes, as file(INSTALL) takes it, and every file it
# writes there, each as the hex of its whole path.
macro(charinspect_destinations)
  set(prefix "${CMAKE_INSTALL_PREFIX}")
  cmake_path(ABSOLUTE_PATH prefix NORMALIZE)
  set(root "$ENV{DESTDIR}${prefix}")
  string(HEX "${root}" root_hex)
  set(destinations "")
  foreach(file_hex IN LISTS charinspect_files)
    charinspect_unhex(${file_hex} file)
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY "${prefix}" NORMALIZE)
    string(HEX "$ENV{DESTDIR}${file}" file_hex)
    list(APPEND destinations ${file_hex})
  endforeach()
endmacro()

function(charinspect_check_destinations)
  charinspect_destinations()
  if(NOT CMAKE_HOST_WIN32 AND root MATCHES [[\\]])
    charinspect_refuse("will not install into a path with a backslash, which CMake turns into a slash: ${root}")
  endif()
  charinspect_read_record(lines)
  set(made "")
  foreach(file_hex IN LISTS destinations)
    charinspect_unhex(${file_hex} file)
    if(EXISTS "${file}" OR IS_SYMLINK "${file}")
      set(sum "")
      if(NOT IS_DIRECTORY "${file}" AND NOT IS_SYMLINK "${file}")
        file(SHA256 "${file}" sum)
      endif()
      list(FIND lines "file ${root_hex} ${file_hex} ${sum}" ours)
      if(ours EQUAL -1)
        charinspect_refuse("will not write over ${file}, which no install of this build put there: remove it, or uninstall with the build that installed it, and install again")
      endif()
    endif()
    cmake_path(GET file PARENT_PATH folder)
    cmake_path(GET folder PARENT_PATH parent)
    while(NOT IS_DIRECTORY "${folder}" AND NOT parent STREQUAL folder)
      if(EXISTS "${folder}" OR IS_SYMLINK "${folder}")
        charinspect_refuse("will not install into ${folder}, which is not a folder")
      endif()
      string(HEX "${folder}" folder_hex)
      list(APPEND made "made ${root_hex} ${folder_hex}")
      set(folder "${parent}")
      cmake_path(GET folder PARENT_PATH parent)
    endwhile()
  endforeach()

  # CMake writes its own list of the last install's files at the end of
  # every install; one that root left would stop the user's install.
  # This build keeps its record here instead.
  if(charinspect_top_level)
    file(REMOVE "${charinspect_build}/install_manifest.txt")
  endif()
  # The folders go on record before anything is written, so that an
  # install that fails half way can still be taken away.
  list(APPEND lines ${made})
  charinspect_write_record("${lines}")
endfunction()

function(charinspect_keep_record)
  charinspect_destinations()
  charinspect_read_record(lines)
  foreach(file_hex IN LISTS destinations)
    charinspect_unhex(${file_hex} file)
    file(SHA256 "${file}" sum)
    list(FILTER lines EXCLUDE REGEX "^file ${root_hex} ${file_hex} ")
    list(APPEND lines "file ${root_hex} ${file_hex} ${sum}")
  endforeach()
  charinspect_write_record("${lines}")
endfunction()
