# Checks that an install of the component charinspect, as the packages take
# it, puts each of the build's files where it belongs in DIR/installed: under
# GNUInstallDirs' directories, or side by side on Windows; and so does an
# install into a relative DESTDIR, DIR/staged, under the prefix /usr.
set(PREFIX "${DIR}/installed")
set(STAGED "${DIR}/staged/usr")
if(WINDOWS)
  set(files charinspect.exe README.txt LICENSE)
else()
  set(files ${BINDIR}/charinspect${SUFFIX} ${MANDIR}/man1/charinspect.1 ${DOCDIR}/copyright)
endif()
# A file that an earlier run installed would hide one that this run misses.
foreach(file ${files})
  if(IS_ABSOLUTE "${file}")
    message("skipped: ${file} is absolute, and the check would install it outside the build folder")
    return()
  endif()
  file(REMOVE "${PREFIX}/${file}" "${STAGED}/${file}")
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --config "${CONFIG}" --component charinspect --prefix ${PREFIX}
  OUTPUT_QUIET RESULT_VARIABLE failed)
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=staged
  ${CMAKE_COMMAND} --install ${BUILD} --config "${CONFIG}" --component charinspect --prefix /usr
  WORKING_DIRECTORY ${DIR} OUTPUT_QUIET RESULT_VARIABLE staged_failed)
if(failed OR staged_failed)
  message(FATAL_ERROR "cmake --install failed")
endif()
foreach(file ${files})
  if(NOT EXISTS ${PREFIX}/${file})
    message(SEND_ERROR "${file} was not installed")
  endif()
  if(NOT EXISTS ${STAGED}/${file})
    message(SEND_ERROR "${file} was not installed into the DESTDIR")
  endif()
endforeach()
