# cpack -G DEB makes charinspect_VERSION_ARCH.deb; from a Windows build,
# cpack -G ZIP makes charinspect-VERSION-win64.zip.
set(CPACK_PACKAGE_NAME charinspect)
set(CPACK_PACKAGE_VENDOR "the charinspect authors")
set(CPACK_PACKAGE_CONTACT "the charinspect authors <charinspect@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "show character codes in decimal and binary")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "charinspect asks for one character after another and shows the code of
each in decimal and as eight binary digits, a byte at a time, until ~ is
typed. It is meant for learning how characters are encoded.")
# The files alone, which leaves the build's install_manifest.txt to the
# user's own install; the package presets keep no install record, as they
# configure with CHARINSPECT_INSTALL_RECORD off.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};charinspect;/")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# For stage.cmake, which CPack runs.
set(CPACK_CHARINSPECT_STRIP "${CMAKE_STRIP}")
set(CPACK_CHARINSPECT_BINDIR "${CMAKE_INSTALL_BINDIR}")
set(CPACK_CHARINSPECT_MANDIR "${CMAKE_INSTALL_MANDIR}")
set(CPACK_CHARINSPECT_DOCDIR "${CMAKE_INSTALL_DOCDIR}")
set(CPACK_CHARINSPECT_CXX "${CMAKE_CXX_COMPILER}")
set(CPACK_CHARINSPECT_STATIC_RUNTIME ${MINGW})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
  # CPack would name the machine it runs on; Debian's name for the target
  # comes from the compiler's multiarch triplet. Where dpkg-architecture
  # gives none, stage.cmake stops the package from being made.
  execute_process(COMMAND dpkg-architecture -t ${CMAKE_LIBRARY_ARCHITECTURE} -q DEB_HOST_ARCH
    OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  set(CPACK_CHARINSPECT_TARGET "${CMAKE_LIBRARY_ARCHITECTURE}")
endif()
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/stage.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/finish.cmake)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/epoch.cmake)
set(CPACK_CHARINSPECT_SOURCE "${PROJECT_SOURCE_DIR}")
# The same modes under any umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

include(CPack)
