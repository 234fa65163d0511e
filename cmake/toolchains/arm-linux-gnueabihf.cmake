# 32-bit ARM, Debian's armhf (ARMv7 with hard float): the Raspberry Pi 2
# and later, not the ARMv6 of the Pi Zero and Pi 1.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(TRIPLET arm-linux-gnueabihf)
set(QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
