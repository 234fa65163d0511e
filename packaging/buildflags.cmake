# Builds with the flags that Debian builds its own packages with, every
# hardening feature on, for the architecture built for: those that
# dpkg-buildflags gives, before the user's own CPPFLAGS, CXXFLAGS and
# LDFLAGS, which so have the last word. dpkg-buildflags would write the
# working folder into a flag unquoted; the folders are mapped here
# instead, so that no path of the build's is left in the program.
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
  message(FATAL_ERROR "dpkg-buildflags not found: tools/install-deps package installs dpkg-dev")
endif()
set(arch "")
if(CMAKE_CROSSCOMPILING)
  execute_process(COMMAND dpkg-architecture -t ${CMAKE_LIBRARY_ARCHITECTURE} -q DEB_HOST_ARCH
    OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  set(arch DEB_HOST_ARCH=${arch})
endif()
foreach(flags CPPFLAGS CXXFLAGS LDFLAGS)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath" ${arch}
      ${DPKG_BUILDFLAGS} --get ${flags}
    OUTPUT_VARIABLE debian_${flags} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endforeach()
set(CMAKE_CXX_FLAGS "${debian_CPPFLAGS} ${debian_CXXFLAGS} $ENV{CPPFLAGS} ${CMAKE_CXX_FLAGS}")
set(CMAKE_EXE_LINKER_FLAGS "${debian_LDFLAGS} ${CMAKE_EXE_LINKER_FLAGS}")
add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=." "-ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
message(STATUS "Debian's build flags${arch}: ${debian_CPPFLAGS} ${debian_CXXFLAGS}; ${debian_LDFLAGS}")
