# Builds the project afresh in DIR, installs it into a prefix with a blank
# in its name and into a second one given relative to DIR, installs the
# files alone and makes a package as the tests and the package workflow
# do, then uninstalls. The first prefix must hold only what it held
# before; the second, only a file changed since the install and the
# folders on its way.
file(REMOVE_RECURSE "${DIR}")
set(build "${DIR}/build")
set(prefix "${DIR}/pre fix")
set(second "${DIR}/second prefix")
file(WRITE "${prefix}/share/man/man1/other.1" "someone else's page\n")
file(MAKE_DIRECTORY "${prefix}/bin")

function(run)
  execute_process(COMMAND ${ARGN} OUTPUT_QUIET RESULT_VARIABLE failed)
  if(failed)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "${command}: ${failed}")
  endif()
endfunction()
run(${CMAKE_COMMAND} -S "${SOURCE}" -B "${build}" -G "${GENERATOR}" -D "CMAKE_CXX_COMPILER=${CXX}"
  -D "CMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}" -D BUILD_TESTING=OFF)
run(${CMAKE_COMMAND} --build "${build}" --target charinspect)
run(${CMAKE_COMMAND} --install "${build}" --prefix "${prefix}")
run(${CMAKE_COMMAND} -E chdir "${DIR}" ${CMAKE_COMMAND} --install build --prefix "second prefix")
file(READ "${build}/install_manifest.txt" manifest)
run(${CMAKE_COMMAND} --install "${build}" --component charinspect --prefix "${DIR}/files alone")
run(${CMAKE_COMMAND} -E chdir "${build}" ${CPACK} -G TGZ)
file(READ "${build}/install_manifest.txt" after)
if(NOT after STREQUAL manifest)
  message(SEND_ERROR "install_manifest.txt was rewritten by an install of the files alone or by CPack")
endif()
file(APPEND "${second}/share/doc/charinspect/copyright" "changed\n")
run(${CMAKE_COMMAND} -P "${build}/uninstall.cmake")

function(expect dir)
  file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE "${dir}" "${dir}/*")
  list(SORT left)
  if(NOT left STREQUAL ARGN)
    message(SEND_ERROR "${dir} holds [${left}], where [${ARGN}] was expected")
  endif()
endfunction()
expect("${prefix}" bin share share/man share/man/man1 share/man/man1/other.1)
expect("${second}" share share/doc share/doc/charinspect share/doc/charinspect/copyright)
