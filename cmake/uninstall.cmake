# cmake -P build/uninstall.cmake takes away what each cmake --install of
# this build put in place, as its record in build/install-records tells:
# every file that is still as it was installed, then every folder that an
# install made, where it is left empty. Nothing else is touched, and a
# file changed since it was installed is left where it is.

file(GLOB records "${CMAKE_CURRENT_LIST_DIR}/install-records/*.cmake")
if(NOT records)
  message(STATUS "Nothing to uninstall: no install of this build is on record")
  return()
endif()

set_property(GLOBAL PROPERTY files "")
set_property(GLOBAL PROPERTY folders "")
function(installed file sum)
  set_property(GLOBAL APPEND PROPERTY files "${file}")
  set_property(GLOBAL PROPERTY "sum ${file}" ${sum}) # the last install's
endfunction()
function(made folder)
  set_property(GLOBAL APPEND PROPERTY folders "${folder}")
endfunction()
foreach(record IN LISTS records)
  include("${record}")
endforeach()

set(failed FALSE)
get_property(files GLOBAL PROPERTY files)
list(REMOVE_DUPLICATES files)
foreach(file IN LISTS files)
  if(NOT EXISTS "${file}")
    continue()
  endif()
  get_property(sum GLOBAL PROPERTY "sum ${file}")
  file(SHA256 "${file}" now)
  if(NOT now STREQUAL sum)
    message(STATUS "Left alone, changed since it was installed: ${file}")
    continue()
  endif()
  message(STATUS "Removing: ${file}")
  file(REMOVE "${file}")
  if(EXISTS "${file}")
    message(SEND_ERROR "Could not remove ${file}")
    set(failed TRUE)
  endif()
endforeach()

# A folder's own folders sort after it, so in reverse order they go first.
get_property(folders GLOBAL PROPERTY folders)
list(REMOVE_DUPLICATES folders)
list(SORT folders)
list(REVERSE folders)
foreach(folder IN LISTS folders)
  file(GLOB entries LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
  if(IS_DIRECTORY "${folder}" AND NOT entries)
    message(STATUS "Removing: ${folder}")
    file(REMOVE_RECURSE "${folder}")
  endif()
endforeach()

if(NOT failed)
  file(REMOVE ${records})
endif()
