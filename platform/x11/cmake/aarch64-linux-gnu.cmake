# Cross-building the Linux program for arm64 with Debian's aarch64-linux-gnu
# compilers, against Debian's arm64 packages unpacked into a sysroot of the
# build's own (scripts/build-arm64 makes it; PROJECT1_ARM64_SYSROOT names it).
# Programs built here run under qemu-user, the tests among them.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

if(NOT PROJECT1_ARM64_SYSROOT)
  set(PROJECT1_ARM64_SYSROOT "$ENV{PROJECT1_ARM64_SYSROOT}")
endif()
if(NOT IS_DIRECTORY "${PROJECT1_ARM64_SYSROOT}/usr/include")
  message(FATAL_ERROR "No arm64 sysroot at '${PROJECT1_ARM64_SYSROOT}': scripts/build-arm64 makes one")
endif()
set(PROJECT1_ARM64_SYSROOT "${PROJECT1_ARM64_SYSROOT}" CACHE PATH "Debian's arm64 packages, unpacked" FORCE)
set(CMAKE_SYSROOT "${PROJECT1_ARM64_SYSROOT}")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PROJECT1_ARM64_SYSROOT)
# Libraries, headers and CMake packages from the sysroot; programs run at
# build time (fluid, ImageMagick) are the machine's own.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_USER_MAKE_RULES_OVERRIDE "${CMAKE_CURRENT_LIST_DIR}/aarch64-implicit-includes.cmake")
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L "${PROJECT1_ARM64_SYSROOT}")

# Debian's FLTK package asks dpkg-architecture for its library folder, and
# dpkg-buildflags gives a host architecture's own hardening flags.
set(ENV{DEB_HOST_MULTIARCH} aarch64-linux-gnu)
set(ENV{DEB_HOST_ARCH} arm64)
set(ENV{PKG_CONFIG_LIBDIR} "${PROJECT1_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${PROJECT1_ARM64_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${PROJECT1_ARM64_SYSROOT}")
