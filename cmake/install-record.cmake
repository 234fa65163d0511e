# An install keeps its record in the place it installs into, ROOT (DESTDIR
# and the prefix, resolved as the system resolves them): ROOT/@record@ holds
# "file SHA256 PATH" for each file put there, noted with the checksum of what
# is to be written before it is written and with its own once in place, and
# "made PATH" for each folder made. Installs and uninstalls hold a lock.
cmake_policy(VERSION 3.25)
set(charinspect_build "${CMAKE_CURRENT_LIST_DIR}")
set(charinspect_files @installed@)
set(charinspect_record @record@)
set(charinspect_sources @sources@) # in the build folder
set(charinspect_name "[A-Za-z0-9_./-]+") # the characters a PATH may hold

function(charinspect_refuse text)
  message(FATAL_ERROR " charinspect: ${text}") # the blank keeps it on one line
endfunction()

# The folder PATH as the system finds it: one name at a time, each that
# is there resolved, so that a ".." after a symlink goes where it leads.
function(charinspect_real path result)
  cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
  cmake_path(GET path ROOT_PATH real)
  cmake_path(GET path RELATIVE_PART rest)
  while(rest MATCHES "^/*([^/]+)(.*)")
    set(rest "${CMAKE_MATCH_2}")
    cmake_path(APPEND real "${CMAKE_MATCH_1}")
    if(EXISTS "${real}" OR IS_SYMLINK "${real}")
      file(REAL_PATH "${real}" real)
    else()
      cmake_path(NORMAL_PATH real)
    endif()
  endwhile()
  set(${result} "${real}" PARENT_SCOPE)
endfunction()

# Sets root, and in place the PATH of each file in ARGN but the record's.
macro(charinspect_place)
  set(top "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/")
  if((NOT "$ENV{DESTDIR}" STREQUAL "" AND NOT IS_ABSOLUTE "${CMAKE_INSTALL_PREFIX}/")
      OR (NOT CMAKE_HOST_WIN32 AND top MATCHES [[\\]]))
    charinspect_refuse("will not install into ${top}: CMake takes no relative prefix under DESTDIR, and turns a backslash into a slash; give an absolute prefix without one")
  endif()
  charinspect_real("${top}" root)
  set(place "")
  foreach(file IN ITEMS ${ARGN})
    cmake_path(GET file PARENT_PATH folder)
    cmake_path(GET file FILENAME name)
    charinspect_real("${top}${folder}" path)
    cmake_path(APPEND path "${name}")
    cmake_path(RELATIVE_PATH path BASE_DIRECTORY "${root}" OUTPUT_VARIABLE rel)
    if(NOT rel MATCHES "^${charinspect_name}$" OR rel MATCHES "^\\.\\./")
      charinspect_refuse("will not install ${path}: a symlink leads there, out of ${root} or to a name that can't be recorded; install into the folder it leads to")
    endif()
    list(APPEND place "${rel}")
  endforeach()
  list(POP_BACK place record)
  set(record "${root}/${record}")
endmacro()

# What dpkg-query says owns PATH, or it as named where / and /usr are merged.
function(charinspect_packaged path result)
  string(REGEX REPLACE "([*?[])" [[\\\1]] path "${path}")
  string(REGEX REPLACE "^/usr/((s?bin|lib[^/]*)/)" "/\\1" alias "${path}")
  execute_process(COMMAND dpkg-query -S "${path}" "${alias}" OUTPUT_VARIABLE owner ERROR_QUIET)
  set(${result} "${owner}" PARENT_SCOPE)
endfunction()

# The record's lines; one that can't be read (which if(EXISTS) misses),
# is not a record, or names a path out of root ("made ..", "made ../.."
# and so on are the folders above root an install made) stops all.
function(charinspect_read_record result)
  set(${result} "" PARENT_SCOPE)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E cat "${record}" RESULT_VARIABLE failed OUTPUT_VARIABLE text
    ERROR_VARIABLE error)
  if(IS_SYMLINK "${record}" OR NOT error MATCHES "no such file or directory")
    string(REGEX REPLACE "made (\\.\\./)*\\.\\.\n" "" rest "${text}")
    if(failed OR IS_SYMLINK "${record}" OR rest MATCHES " /|[ /]\\.\\.(/|\n)"
        OR NOT text MATCHES "^charinspect install record 1\n((file [0-9a-f]+|made) ${charinspect_name}\n)*$")
      charinspect_refuse("${record} is not a readable record of installs: nothing was touched; put it right, or take away by hand what it names and then it")
    endif()
    string(REPLACE "\n" ";" lines "${text}")
    list(SUBLIST lines 1 -1 lines)
    set(${result} "${lines}" PARENT_SCOPE)
  endif()
endfunction()

function(charinspect_write_record lines)
  list(REMOVE_ITEM lines "")
  list(REMOVE_DUPLICATES lines)
  list(JOIN lines "\n" text)
  file(WRITE "${record}.new" "charinspect install record 1\n${text}\n")
  file(RENAME "${record}.new" "${record}")
endfunction()

# Before anything is written: each file must be absent, or as an install
# into root put it, and no Debian package's; then each goes on record,
# with each folder that is to be made.
function(charinspect_begin program)
  charinspect_place(${charinspect_files} ${charinspect_record})
  file(LOCK "${charinspect_build}/install-record.lock" TIMEOUT 600)
  charinspect_read_record(lines)
  list(TRANSFORM charinspect_sources REPLACE "^program$" "${program}" OUTPUT_VARIABLE sources)
  foreach(file source IN ZIP_LISTS place sources)
    set(path "${root}/${file}")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E sha256sum "${path}" OUTPUT_VARIABLE sum ERROR_QUIET)
    string(REGEX MATCH "^[0-9a-f]+" sum "${sum}")
    charinspect_packaged("${path}" packaged)
    if(packaged)
      charinspect_refuse("will not write over ${path}, which a Debian package owns: install elsewhere")
    elseif((EXISTS "${path}" OR IS_SYMLINK "${path}") AND NOT "file ${sum} ${file}" IN_LIST lines)
      charinspect_refuse("will not write over ${path}, which no install into ${root} put there: remove it, or install elsewhere")
    endif()
    file(SHA256 "${charinspect_build}/${source}" sum)
    list(APPEND lines "file ${sum} ${file}")
  endforeach()
  foreach(file IN LISTS place ITEMS "${record}")
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY "${root}")
    cmake_path(GET file PARENT_PATH folder)
    while(NOT EXISTS "${folder}")
      cmake_path(RELATIVE_PATH folder BASE_DIRECTORY "${root}" OUTPUT_VARIABLE made)
      list(APPEND lines "made ${made}")
      cmake_path(GET folder PARENT_PATH folder)
    endwhile()
  endforeach()
  # CMake's own list of an install's files, left by root, would stop the user's install.
  file(REMOVE "${charinspect_build}/install_manifest.txt" "${charinspect_build}/install_manifest_charinspect.txt")
  charinspect_write_record("${lines}") # which makes the record's folder
endfunction()

# Once FILE is in place, its own checksum replaces those noted for it.
function(charinspect_confirm file)
  charinspect_place(${charinspect_files} ${charinspect_record})
  charinspect_read_record(lines)
  list(FIND charinspect_files "${file}" i)
  list(GET place ${i} file)
  file(SHA256 "${root}/${file}" sum)
  string(REPLACE "." "\\." pattern "${file}")
  list(FILTER lines EXCLUDE REGEX "^file [0-9a-f]+ ${pattern}$")
  charinspect_write_record("${lines};file ${sum} ${file}")
endfunction()
