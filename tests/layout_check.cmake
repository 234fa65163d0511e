# Installs the build's files into DIR/installed and checks that every one
# lands where it belongs: under GNUInstallDirs' directories, or side by
# side on Windows: the install component charinspect, as the packages
# take it. What an earlier run installed there goes first, file by file;
# it is skipped where an install folder is given as an absolute path,
# which would lie outside the build folder.
set(PREFIX "${DIR}/installed")
if(WINDOWS)
  set(files charinspect.exe README.md LICENSE)
else()
  set(files ${BINDIR}/charinspect ${MANDIR}/man1/charinspect.1 ${DOCDIR}/copyright)
endif()
foreach(file ${files})
  if(IS_ABSOLUTE "${file}")
    message("skipped: ${file} is absolute, and the check would install it outside the build folder")
    return()
  endif()
  file(REMOVE "${PREFIX}/${file}")
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --config "${CONFIG}" --component charinspect --prefix ${PREFIX}
  OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()
foreach(file ${files})
  if(NOT EXISTS ${PREFIX}/${file})
    message(SEND_ERROR "${file} was not installed")
  endif()
endforeach()
