# Checks that an install of the component charinspect, as the packages take
# it, puts each of the build's files where it belongs in DIR/installed: under
# GNUInstallDirs' directories, or side by side on Windows.
set(PREFIX "${DIR}/installed")
if(WINDOWS)
  set(files charinspect.exe README.md LICENSE)
else()
  set(files ${BINDIR}/charinspect ${MANDIR}/man1/charinspect.1 ${DOCDIR}/copyright)
endif()
# A file that an earlier run installed would hide one that this run misses.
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
