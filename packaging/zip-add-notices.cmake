# Run by CPack on its staging tree before it makes a package. CPack finds
# the staged files by a glob, which reads brackets in the path as a
# pattern and so finds none. In the Windows zip, THIRD-PARTY-NOTICES.txt
# goes beside the program with the licence of each part of the runtime
# linked into it, as Debian's package of the part gives it.
if(CPACK_TEMPORARY_INSTALL_DIRECTORY MATCHES "[][]")
  message(FATAL_ERROR " charinspect: CPack can't make a package in a folder whose path holds [ or ]: "
    "${CPACK_PACKAGE_DIRECTORY}")
endif()
if(CPACK_GENERATOR STREQUAL "ZIP" AND CPACK_CHARINSPECT_STATIC_RUNTIME)
  set(notices "charinspect.exe holds, linked in, these parts of its compiler's runtime, each under the
licence that follows it, as Debian's package of the part gives it.\n")
  set(packages "")
  foreach(part "libmingwex.a=the mingw-w64 runtime" "libwinpthread.a=winpthreads"
      "libstdc++.a=the GCC runtime, libstdc++ and libgcc, under the GCC Runtime Library Exception")
    string(REGEX MATCH "^([^=]+)=(.*)" _ "${part}")
    set(name "${CMAKE_MATCH_2}")
    execute_process(COMMAND "${CPACK_CHARINSPECT_CXX}" -print-file-name=${CMAKE_MATCH_1}
      OUTPUT_VARIABLE library OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    file(REAL_PATH "${library}" library)
    execute_process(COMMAND dpkg-query -S "${library}" OUTPUT_VARIABLE owner RESULT_VARIABLE failed)
    if(failed OR NOT owner MATCHES "^([^:,]+)[^ ]* ")
      message(FATAL_ERROR "no Debian package holds ${library}, so its licence can't go with the program")
    endif()
    set(package ${CMAKE_MATCH_1})
    list(APPEND packages ${package})
    string(APPEND names_${package} "\n  ${name}")
  endforeach()
  list(REMOVE_DUPLICATES packages)
  foreach(package IN LISTS packages)
    file(READ "/usr/share/doc/${package}/copyright" copyright)
    string(APPEND notices "\n\n==== Debian's ${package}:${names_${package}}\n\n${copyright}")
  endforeach()
  file(WRITE "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/THIRD-PARTY-NOTICES.txt" "${notices}")
endif()
