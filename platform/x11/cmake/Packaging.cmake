# The Debian package: `cpack -G DEB` in the build folder. It holds what
# `cmake --install --strip` installs, under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME project1)
set(CPACK_PACKAGE_VENDOR "Project1 developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "polygon that bounces off the edges of its window")
# CPack puts the summary above this as the synopsis.
set(CPACK_PACKAGE_DESCRIPTION "Project1 shows a borderless grey window in which a closed polygon of 2 to 10
vertices moves in thin black lines. Every vertex travels at its own speed and
turns back at the window's edges, so the figure keeps folding and stretching;
the picture is renewed every 5 milliseconds.
.
A count field with a spinner sets the number of vertices, a button starts and
stops the figure, and a red cross closes the window. The window scales with
the desktop's font resolution.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PROJECT1_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The libraries come from dpkg-shlibdeps; the font is what FLTK draws the captions with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(CMAKE_CROSSCOMPILING AND PROJECT1_ARM64_SYSROOT)
  # For arm64, cpack runs with DPKG_ADMINDIR naming the sysroot's dpkg
  # database and DEB_HOST_ARCH=arm64, so that dpkg-shlibdeps finds the
  # libraries' packages there (scripts/build-arm64).
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS
      ${PROJECT1_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu ${PROJECT1_ARM64_SYSROOT}/lib/aarch64-linux-gnu)
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
configure_file(${CMAKE_CURRENT_LIST_DIR}/package_time.cmake.in ${CMAKE_BINARY_DIR}/package_time.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/package_time.cmake)
include(CPack)
