# Linux on another processor, with one of Debian's cross compilers for
# TRIPLET; programs run under qemu-user's QEMU, which finds the target's
# libraries in the cross compiler's sysroot. Included by a toolchain file
# that sets the three.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${TRIPLET}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(QEMU_${QEMU} ${QEMU})
if(QEMU_${QEMU})
  set(CMAKE_CROSSCOMPILING_EMULATOR ${QEMU_${QEMU}} -L /usr/${TRIPLET})
else()
  message(WARNING "${QEMU} not found: the tests can't run here (tools/install-deps arm64 or armhf installs qemu-user)")
endif()
