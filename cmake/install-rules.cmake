# The files are the install component charinspect. With
# CHARINSPECT_INSTALL_RECORD on, an install checks every destination before
# it writes anything, and keeps in that place a record of what it put
# there, which cmake -P build/uninstall.cmake takes away again.
option(CHARINSPECT_INSTALL_RECORD "Keep a record of each install, for build/uninstall.cmake" ${PROJECT_IS_TOP_LEVEL})
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME charinspect)
if(WIN32)
  # As a Windows zip holds it: the program beside its README and licence.
  set(installed charinspect.exe README.md LICENSE)
  set(sources program README.md LICENSE) # in the build folder, but for the program
else()
  set(installed ${CMAKE_INSTALL_BINDIR}/charinspect ${CMAKE_INSTALL_MANDIR}/man1/charinspect.1
    ${CMAKE_INSTALL_DOCDIR}/copyright)
  set(sources program charinspect.1 LICENSE)
endif()
set(record ${CMAKE_INSTALL_DATADIR}/charinspect/install-record.txt)
if(CHARINSPECT_INSTALL_RECORD AND NOT "${installed};${record}" MATCHES "^([A-Za-z0-9_][A-Za-z0-9_./-]*;?)+$")
  message(FATAL_ERROR " charinspect: a recorded install needs relative install folders named with A-Z, a-z, 0-9, _, ., / and -: ${installed}")
endif()
configure_file(README.md README.md COPYONLY)
configure_file(LICENSE LICENSE COPYONLY)
if(CHARINSPECT_INSTALL_RECORD)
  configure_file(cmake/install-record.cmake install-record.cmake @ONLY)
  configure_file(cmake/uninstall.cmake uninstall.cmake COPYONLY)
  file(WRITE ${PROJECT_BINARY_DIR}/install-prefix.txt "${CMAKE_INSTALL_PREFIX}")
  file(TOUCH ${PROJECT_BINARY_DIR}/install-record.lock)
  install(SCRIPT ${PROJECT_BINARY_DIR}/install-record.cmake)
  install(CODE "charinspect_begin(\"$<PATH:RELATIVE_PATH,$<TARGET_FILE:charinspect>,$<TARGET_PROPERTY:charinspect,BINARY_DIR>>\")")
endif()
foreach(file source IN ZIP_LISTS installed sources)
  cmake_path(GET file PARENT_PATH folder)
  cmake_path(GET file FILENAME name)
  string(REGEX REPLACE "^$" "." folder "${folder}")
  if(source STREQUAL "program")
    install(TARGETS charinspect RUNTIME DESTINATION ${folder})
  else()
    install(FILES ${PROJECT_BINARY_DIR}/${source} DESTINATION ${folder} RENAME ${name})
  endif()
  if(CHARINSPECT_INSTALL_RECORD) # once the file is in place, the record takes its checksum
    install(CODE "charinspect_confirm(${file})")
  endif()
endforeach()
