# WebAssembly with Debian's Emscripten. A program is one .js file that holds
# its wasm, and runs under node on the host's own descriptors and files
# (-sNODERAWFS), as a native program would; web/ makes the page from it.
set(emscripten_platform /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
if(NOT EXISTS ${emscripten_platform})
  message(FATAL_ERROR "Debian's Emscripten is not installed: tools/install-deps web installs it")
endif()
include(${emscripten_platform})
# Without the wasm inside it, a program would have node 18 or later fetch the
# wasm by its path, which fails.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-sNODERAWFS -sSINGLE_FILE")

# Emscripten's tools run under the node that its configuration names, and need
# Debian's acorn, which Debian's own node finds in /usr/share/nodejs; a node
# from elsewhere finds it only through NODE_PATH, which each link then gets.
execute_process(COMMAND em-config NODE_JS OUTPUT_VARIABLE node OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REGEX MATCH "[^[' ,]+" node "${node}") # a Python list in some releases
set(CMAKE_CROSSCOMPILING_EMULATOR ${node})
function(node_finds_acorn result)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${ARGN} ${node} -e "require.resolve('acorn')"
    RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
  if(failed)
    set(${result} FALSE PARENT_SCOPE)
  else()
    set(${result} TRUE PARENT_SCOPE)
  endif()
endfunction()
node_finds_acorn(found)
if(NOT found)
  set(node_path "NODE_PATH=/usr/share/nodejs")
  if(DEFINED ENV{NODE_PATH} AND NOT "$ENV{NODE_PATH}" STREQUAL "")
    string(APPEND node_path ":$ENV{NODE_PATH}")
  endif()
  node_finds_acorn(found ${node_path})
  if(NOT found)
    message(FATAL_ERROR "${node}, Emscripten's node, finds no acorn, not even in /usr/share/nodejs: tools/install-deps web installs node-acorn")
  endif()
  set(CMAKE_CXX_LINKER_LAUNCHER env ${node_path})
endif()
