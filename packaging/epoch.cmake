# Read by CPack before it makes a package: every time stamp in the package
# is SOURCE_DATE_EPOCH, and where that is not set, the time of the last
# commit of the source, so that the same commit gives the same bytes. A
# source without its history is packaged with the time of packaging.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C "${CPACK_CHARINSPECT_SOURCE}" log -1 --format=%ct
    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  if(NOT failed AND epoch MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} ${epoch})
  endif()
endif()
