# Run by CPack once it has made a package: strip-nondeterminism dates each
# entry SOURCE_DATE_EPOCH or else, as dpkg-buildpackage dates the .debs, by
# debian/changelog's first entry, with the owner root, mode 0644 or 0755.
set(epoch "$ENV{SOURCE_DATE_EPOCH}")
if(epoch STREQUAL "")
  execute_process(COMMAND dpkg-parsechangelog -l "${CPACK_CHARINSPECT_CHANGELOG}" -S Timestamp
    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endif()
find_program(STRIP_NONDETERMINISM strip-nondeterminism)
if(NOT STRIP_NONDETERMINISM)
  message(FATAL_ERROR "strip-nondeterminism not found: tools/install-deps package-windows installs it")
endif()
execute_process(COMMAND ${STRIP_NONDETERMINISM} -T ${epoch} ${CPACK_PACKAGE_FILES} COMMAND_ERROR_IS_FATAL ANY)
