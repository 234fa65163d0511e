# Installs the build's files into PREFIX and checks that every one lands
# where it belongs: under GNUInstallDirs' directories, or side by side on
# Windows. Only the files are installed, so that no record of the install
# is kept and the user's own is left alone.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --component charinspect --prefix ${PREFIX}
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
    message(FATAL_ERROR "${file} was not installed")
  endif()
endforeach()
