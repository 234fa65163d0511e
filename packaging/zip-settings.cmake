# Read at configure time: CPack's settings, for a zip of the install. From
# a Windows build, cpack makes the Windows zip, charinspect-VERSION-win64.zip.
set(CPACK_PACKAGE_NAME charinspect)
set(CPACK_PACKAGE_VENDOR "the charinspect authors")
set(CPACK_GENERATOR ZIP)
# The component alone: CPack's own install then lists what it wrote in
# install_manifest_charinspect.txt, and leaves install_manifest.txt to the
# user's install.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};charinspect;/")
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/zip-add-notices.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/zip-strip-nondeterminism.cmake)
set(CPACK_CHARINSPECT_CXX "${CMAKE_CXX_COMPILER}")
set(CPACK_CHARINSPECT_STATIC_RUNTIME ${MINGW})
set(CPACK_CHARINSPECT_CHANGELOG "${PROJECT_SOURCE_DIR}/debian/changelog")
include(CPack)
