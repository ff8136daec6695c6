# Debian's hardening flags (stack protector, fortified libc calls, read-only
# relocations bound at start-up), as dpkg-buildflags gives them to every
# package build. Off for sanitizer and fuzzer builds, which bring flags of
# their own, and for cross builds to what is no Debian architecture (a cross
# build for one names it in DEB_HOST_ARCH, as the arm64 toolchain does).
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
set(hardening_default OFF)
if(DPKG_BUILDFLAGS AND NOT PROJECT1_SANITIZE AND NOT PROJECT1_FUZZ AND (NOT CMAKE_CROSSCOMPILING OR DEFINED ENV{DEB_HOST_ARCH}))
  set(hardening_default ON)
endif()
option(PROJECT1_DEBIAN_BUILDFLAGS "Build with the flags of dpkg-buildflags (hardening=+all)" ${hardening_default})

if(PROJECT1_DEBIAN_BUILDFLAGS)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    if(kind STREQUAL LDFLAGS)
      add_link_options(${flags})
    else()
      add_compile_options(${flags})
    endif()
  endforeach()
endif()
