# Installs the build's files into a new folder in DIR and checks that every
# one lands where it belongs: under GNUInstallDirs' directories, or side by
# side on Windows: the install component charinspect, as the packages
# take it.
string(RANDOM LENGTH 16 tag)
set(PREFIX "${DIR}/installed-${tag}")
if(EXISTS "${PREFIX}")
  message(FATAL_ERROR "${PREFIX} is there already")
endif()
file(MAKE_DIRECTORY "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --config "${CONFIG}" --component charinspect --prefix ${PREFIX}
  OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()
if(WINDOWS)
  set(files charinspect.exe README.md LICENSE)
else()
  set(files ${BINDIR}/charinspect ${MANDIR}/man1/charinspect.1 ${DOCDIR}/copyright)
endif()
foreach(file ${files})
  if(NOT EXISTS ${PREFIX}/${file})
    message(SEND_ERROR "${file} was not installed")
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}") # made above
