# Run by CPack on its staging tree before it makes a package: a Debian
# package has its manual page compressed and a changelog beside its
# copyright file, both gzipped reproducibly.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
file(GLOB_RECURSE pages ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.1)
file(GLOB_RECURSE copyright ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/copyright)
get_filename_component(docs ${copyright} DIRECTORY)
file(COPY_FILE ${CMAKE_CURRENT_LIST_DIR}/changelog ${docs}/changelog)
execute_process(COMMAND gzip -9nf ${pages} ${docs}/changelog COMMAND_ERROR_IS_FATAL ANY)
