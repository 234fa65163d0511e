# tools/install-deps default as on a system without apt-get and dpkg, with
# only sed and sort on the PATH: in a folder that the PATH names relative to
# the tests' build folder, as a : in the build folder's path would end an
# entry.
set(bin "${CMAKE_CURRENT_BINARY_DIR}/no-apt-bin")
file(MAKE_DIRECTORY "${bin}")
foreach(tool sed sort)
  find_program(path_${tool} ${tool} REQUIRED)
  file(REMOVE "${bin}/${tool}")
  file(CREATE_LINK "${path_${tool}}" "${bin}/${tool}" SYMBOLIC)
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E env PATH=no-apt-bin ${BASH} "${SOURCE}/tools/install-deps" default
  WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}" OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 30)
if(NOT status EQUAL 2 OR NOT out STREQUAL "" OR NOT err MATCHES "installs only on Debian")
  message(SEND_ERROR "status ${status}, standard output \"${out}\", standard error \"${err}\"")
endif()
foreach(package g++ make dpkg-dev stow man-db "the Build-Depends of debian/control")
  string(FIND "${err}" " ${package}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "${package} is not named: ${err}")
  endif()
endforeach()
