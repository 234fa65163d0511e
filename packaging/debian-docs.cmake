# Run by CPack on its staging tree before it makes a Debian package: the
# program is stripped as dh_strip strips it, and the manual page and the
# changelog, with this version at its head, go in gzipped reproducibly.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
if(CPACK_CHARINSPECT_TARGET AND NOT CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
  message(FATAL_ERROR "dpkg-architecture names no Debian architecture for ${CPACK_CHARINSPECT_TARGET}")
endif()
set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
execute_process(COMMAND "${CPACK_CHARINSPECT_STRIP}" --remove-section=.comment --remove-section=.note
  "${usr}/${CPACK_CHARINSPECT_BINDIR}/charinspect" COMMAND_ERROR_IS_FATAL ANY)
file(READ "${CMAKE_CURRENT_LIST_DIR}/changelog" changelog)
string(CONFIGURE "${changelog}" changelog @ONLY)
file(WRITE "${usr}/${CPACK_CHARINSPECT_DOCDIR}/changelog" "${changelog}")
execute_process(COMMAND gzip -9nf "${usr}/${CPACK_CHARINSPECT_MANDIR}/man1/charinspect.1"
  "${usr}/${CPACK_CHARINSPECT_DOCDIR}/changelog" COMMAND_ERROR_IS_FATAL ANY)
