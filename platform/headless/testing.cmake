# How the headless build gets GoogleTest and runs a test program: Debian's
# GoogleTest, each case on its own, as CTest lists them. Read even when only
# the toolkit-free code is built.
find_package(GTest REQUIRED)
include(GoogleTest)

function(project1_add_gtest target)
  gtest_discover_tests(${target} ${ARGN})
endfunction()
