# Each install keeps a record in the place it installs into, ROOT: DESTDIR
# and the prefix, each symlink and ".." on the way resolved as the system
# resolves them. ROOT/@record@ holds "file SHA256 PATH" for each file an
# install puts there, noted with the checksum of what is to be written
# before it is written and with its own once in place, and "made PATH" for
# each folder it made; PATH is relative to ROOT. Every install and
# uninstall of this build holds a lock as it runs.
cmake_policy(VERSION 3.25)
set(charinspect_build "${CMAKE_CURRENT_LIST_DIR}")
set(charinspect_header "charinspect install record 1")
set(charinspect_files @installed@)
set(charinspect_record @record@)
set(charinspect_sources @sources@) # in the build folder
set(charinspect_name "[A-Za-z0-9_./-]+") # the characters a PATH may hold
find_program(DPKG_QUERY dpkg-query)

function(charinspect_refuse text)
  message(FATAL_ERROR " charinspect: ${text}") # the blank keeps it on one line
endfunction()

# The folder PATH as the system finds it: one name at a time, each that
# exists resolved, so that a ".." after a symlink goes where it leads.
function(charinspect_real path result)
  cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
  cmake_path(GET path ROOT_PATH real)
  cmake_path(GET path RELATIVE_PART rest)
  while(rest MATCHES "^/*([^/]+)(.*)")
    set(rest "${CMAKE_MATCH_2}")
    if(CMAKE_MATCH_1 STREQUAL "..")
      cmake_path(GET real PARENT_PATH real)
    elseif(NOT CMAKE_MATCH_1 STREQUAL ".")
      cmake_path(APPEND real "${CMAKE_MATCH_1}")
      if(EXISTS "${real}")
        file(REAL_PATH "${real}" real)
      endif()
    endif()
  endwhile()
  set(${result} "${real}" PARENT_SCOPE)
endfunction()

# Sets root, and in place the PATH of each file in ARGN; the last is the
# record, whose whole path goes in record.
macro(charinspect_place)
  set(top "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/")
  if(NOT "$ENV{DESTDIR}" STREQUAL "" AND NOT IS_ABSOLUTE "${CMAKE_INSTALL_PREFIX}/")
    charinspect_refuse("CMake installs no relative prefix under DESTDIR: give an absolute prefix")
  elseif(NOT CMAKE_HOST_WIN32 AND top MATCHES [[\\]])
    charinspect_refuse("will not install into a path with a backslash, which CMake turns into a slash: ${top}")
  endif()
  charinspect_real("${top}" root)
  set(place "")
  foreach(file IN ITEMS ${ARGN})
    cmake_path(GET file PARENT_PATH folder)
    cmake_path(GET file FILENAME name)
    charinspect_real("${top}${folder}" path)
    cmake_path(RELATIVE_PATH path BASE_DIRECTORY "${root}")
    cmake_path(APPEND path "${name}")
    cmake_path(NORMAL_PATH path)
    if(NOT path MATCHES "^${charinspect_name}$" OR path MATCHES "^\\.\\./")
      charinspect_refuse("will not install ${root}/${path}: a symlink leads out of ${root} or to a name that can't be recorded; install into the folder it leads to")
    endif()
    list(APPEND place "${path}")
  endforeach()
  list(POP_BACK place record)
  set(record "${root}/${record}")
endmacro()

# Whether PATH is there, even as a file that if(EXISTS) misses as it
# can't be read.
function(charinspect_exists path result)
  set(${result} FALSE PARENT_SCOPE)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E cat "${path}" OUTPUT_QUIET ERROR_VARIABLE error)
  if(IS_SYMLINK "${path}" OR NOT error MATCHES "no such file or directory")
    set(${result} TRUE PARENT_SCOPE)
  endif()
endfunction()

# Whether a Debian package owns PATH, or the same file in / or /usr where
# they are merged, taken literally.
function(charinspect_packaged path result)
  set(${result} FALSE PARENT_SCOPE)
  string(REGEX REPLACE "([*?[])" [[\\\1]] path "${path}")
  string(REGEX REPLACE "^/usr/((s?bin|lib[^/]*)/)" "/\\1" alias "${path}")
  foreach(path IN ITEMS "${path}" "${alias}")
    execute_process(COMMAND "${DPKG_QUERY}" -S "${path}" RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
    if(NOT failed)
      set(${result} TRUE PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

# The record's lines; one that can't be read, is not a record, or names
# a path out of root stops all. The folders above root that an install
# made are "..", "../.." and so on.
function(charinspect_read_record result)
  set(${result} "" PARENT_SCOPE)
  charinspect_exists("${record}" exists)
  if(exists)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E cat "${record}" RESULT_VARIABLE failed OUTPUT_VARIABLE text ERROR_QUIET)
    string(REGEX REPLACE "made (\\.\\./)*\\.\\.\n" "" rest "${text}")
    if(failed OR IS_SYMLINK "${record}" OR rest MATCHES " /|[ /]\\.\\.(/|\n)"
        OR NOT text MATCHES "^${charinspect_header}\n((file [0-9a-f]+|made) ${charinspect_name}\n)*$")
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
  file(WRITE "${record}.new" "${charinspect_header}\n${text}\n")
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
    set(sum "")
    if(EXISTS "${path}" AND NOT IS_DIRECTORY "${path}")
      file(SHA256 "${path}" sum)
    endif()
    charinspect_exists("${path}" exists)
    charinspect_packaged("${path}" packaged)
    if(packaged)
      charinspect_refuse("will not write over ${path}, which a Debian package owns: install elsewhere")
    elseif(exists AND NOT "file ${sum} ${file}" IN_LIST lines)
      charinspect_refuse("will not write over ${path}, which no install into ${root} put there: remove it, or install elsewhere")
    endif()
    file(SHA256 "${charinspect_build}/${source}" sum)
    list(APPEND lines "file ${sum} ${file}")
  endforeach()
  charinspect_exists("${record}.new" exists)
  if(exists)
    charinspect_refuse("will not write over ${record}.new, which an install left: remove it")
  endif()
  foreach(file IN LISTS place ITEMS "${record}")
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY "${root}")
    cmake_path(GET file PARENT_PATH folder)
    while(NOT EXISTS "${folder}")
      cmake_path(RELATIVE_PATH folder BASE_DIRECTORY "${root}" OUTPUT_VARIABLE made)
      list(APPEND lines "made ${made}")
      cmake_path(GET folder PARENT_PATH folder)
    endwhile()
  endforeach()
  # CMake writes its own list of the last install's files at the end of
  # every install; one that root left would stop the user's install.
  if(@PROJECT_IS_TOP_LEVEL@)
    file(REMOVE "${charinspect_build}/install_manifest.txt" "${charinspect_build}/install_manifest_charinspect.txt")
  endif()
  cmake_path(GET record PARENT_PATH folder)
  file(MAKE_DIRECTORY "${folder}")
  charinspect_write_record("${lines}")
endfunction()

# Once file I is in place, its own checksum replaces those noted for it.
function(charinspect_confirm i)
  charinspect_place(${charinspect_files} ${charinspect_record})
  charinspect_read_record(lines)
  list(GET place ${i} file)
  file(SHA256 "${root}/${file}" sum)
  string(REPLACE "." "\\." pattern "${file}")
  list(FILTER lines EXCLUDE REGEX "^file [0-9a-f]+ ${pattern}$")
  charinspect_write_record("${lines};file ${sum} ${file}")
endfunction()
