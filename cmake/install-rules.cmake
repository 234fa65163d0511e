# What an install puts where, as the install component charinspect: under
# GNUInstallDirs' folders, or on Windows side by side, as the zip has them.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME charinspect)
if(PROJECT_IS_TOP_LEVEL)
  # An install by root leaves CMake's list of what it wrote owned by root,
  # and a user's install from the same build could then not write its own.
  install(CODE [[
    if(CMAKE_INSTALL_COMPONENT)
      file(REMOVE "${CMAKE_CURRENT_LIST_DIR}/install_manifest_${CMAKE_INSTALL_COMPONENT}.txt")
    else()
      file(REMOVE "${CMAKE_CURRENT_LIST_DIR}/install_manifest.txt")
    endif()
  ]])
endif()
if(WIN32)
  install(TARGETS charinspect RUNTIME DESTINATION .)
  install(FILES packaging/zip-readme.txt DESTINATION . RENAME README.txt)
  install(FILES LICENSE DESTINATION .)
else()
  install(TARGETS charinspect)
  install(FILES ${PROJECT_BINARY_DIR}/charinspect.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
endif()
