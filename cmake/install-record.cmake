# Run by a whole install: before the files go in, note_new_folders lists
# the folders on the way to the destinations that don't exist yet; after,
# keep_install_record adds each file put in place, with its checksum, and
# those folders to this prefix's record in the folder records. One record
# a place installed to, so an install by root and one by the user can't
# get in each other's way.

# The prefix, made absolute as file(INSTALL) makes it.
set(charinspect_prefix "${CMAKE_INSTALL_PREFIX}")
cmake_path(ABSOLUTE_PATH charinspect_prefix NORMALIZE)

function(note_new_folders)
  set(new "")
  foreach(dir IN LISTS ARGN)
    cmake_path(ABSOLUTE_PATH dir BASE_DIRECTORY "${charinspect_prefix}" NORMALIZE)
    set(dir "$ENV{DESTDIR}${dir}")
    cmake_path(GET dir PARENT_PATH parent)
    while(NOT IS_DIRECTORY "${dir}" AND NOT parent STREQUAL dir)
      list(APPEND new "${dir}")
      set(dir "${parent}")
      cmake_path(GET dir PARENT_PATH parent)
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES new)
  set(charinspect_new_folders "${new}" PARENT_SCOPE)
endfunction()

function(keep_install_record records)
  string(SHA1 name "$ENV{DESTDIR}${charinspect_prefix}")
  set(text "")
  foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    set(file "$ENV{DESTDIR}${file}")
    file(SHA256 "${file}" sum)
    string(APPEND text "installed([==[${file}]==] ${sum})\n")
  endforeach()
  foreach(dir IN LISTS charinspect_new_folders)
    string(APPEND text "made([==[${dir}]==])\n")
  endforeach()
  file(APPEND "${records}/${name}.cmake" "${text}")
endfunction()
