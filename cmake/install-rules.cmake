# The files are the component charinspect, which the tests and CPack
# install alone. A whole install, as cmake --install build makes, first
# checks that it writes over no file but its own and afterwards keeps a
# record of what it put in place, which cmake -P build/uninstall.cmake
# takes away again.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME charinspect)
if(WIN32)
  # As a Windows zip holds it: the program beside its README and licence.
  set(installed charinspect.exe README.md LICENSE)
else()
  set(installed ${CMAKE_INSTALL_BINDIR}/charinspect ${CMAKE_INSTALL_MANDIR}/man1/charinspect.1
    ${CMAKE_INSTALL_DOCDIR}/copyright)
endif()
# The record's script and its check come first, as install rules run in
# the order they are given.
set(charinspect_files "")
foreach(file IN LISTS installed)
  string(HEX "${file}" hex)
  list(APPEND charinspect_files ${hex})
endforeach()
configure_file(cmake/install-record.cmake install-record.cmake @ONLY)
configure_file(cmake/uninstall.cmake uninstall.cmake COPYONLY)
file(TOUCH ${PROJECT_BINARY_DIR}/install-record.txt)
install(SCRIPT ${PROJECT_BINARY_DIR}/install-record.cmake COMPONENT record)
install(CODE "charinspect_check_destinations()" COMPONENT record)
if(WIN32)
  install(TARGETS charinspect RUNTIME DESTINATION .)
  install(FILES README.md LICENSE DESTINATION .)
else()
  install(TARGETS charinspect RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_BINARY_DIR}/charinspect.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
endif()
install(CODE "charinspect_keep_record()" COMPONENT record)
