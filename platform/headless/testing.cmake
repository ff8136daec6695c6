# How this platform's build gets GoogleTest and runs a test program: Debian's
# GoogleTest, each case a CTest entry of its own ("Suite.Case"); a platform
# whose test programs are slow to start (under an emulator) may register one
# entry a program instead, as platform/README.md says. Read even when only
# the toolkit-free code is built.
find_package(GTest REQUIRED)
include(GoogleTest)

function(project1_add_gtest target)
  gtest_discover_tests(${target} ${ARGN})
endfunction()
