# Run by CPack once it has made the zip. strip-nondeterminism dates every
# entry SOURCE_DATE_EPOCH, or else as dpkg-buildpackage dates the .debs,
# by the first entry of debian/changelog, in UTC; it gives each the owner
# root and the mode 0644 or 0755, so that the same commit gives the same
# bytes from any builder.
if(NOT CPACK_GENERATOR STREQUAL "ZIP")
  return()
endif()
set(epoch "$ENV{SOURCE_DATE_EPOCH}")
if(epoch STREQUAL "")
  execute_process(COMMAND dpkg-parsechangelog -l "${CPACK_CHARINSPECT_CHANGELOG}" -S Timestamp
    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endif()
find_program(STRIP_NONDETERMINISM strip-nondeterminism)
if(NOT STRIP_NONDETERMINISM)
  message(FATAL_ERROR "strip-nondeterminism not found: tools/install-deps package-windows installs it")
endif()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  execute_process(COMMAND ${STRIP_NONDETERMINISM} -t zip -T ${epoch} "${package}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
