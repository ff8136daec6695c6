# How the Windows build gets GoogleTest and runs a test program: GoogleTest
# built from Debian's sources with the cross compiler, and every program
# run under Wine in a prefix of the build folder's own, made afresh before
# the first test and stopped after the last. Read even when only the
# toolkit-free code is built.
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# Wine asks for no Mono or Gecko, makes no menu entries in the home, and
# keeps its debug output to itself.
set(WINE_PREFIX ${CMAKE_BINARY_DIR}/wineprefix)
set(WINE_BOOTED_PREFIX ${CMAKE_BINARY_DIR}/wineprefix-booted)
set(WINE_ENVIRONMENT "WINEPREFIX=${WINE_PREFIX};WINE_BOOTED_PREFIX=${WINE_BOOTED_PREFIX};WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=;WINEDEBUG=-all")
# A prefix booted once before the first test (wineboot -i takes seconds),
# copied for each suite that needs a fresh one and for the tests' shared
# prefix, whose server starts persistent; all stopped and removed, with the
# servers' folders in TMPDIR, after the last.
find_program(DEBIAN_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(wine_prefix_command ${DEBIAN_PYTHON3} ${PROJECT_SOURCE_DIR}/tests/e2e/wine_prefix.py)
add_test(NAME wine_prefix COMMAND ${wine_prefix_command} boot ${WINE_BOOTED_PREFIX} ${WINE_PREFIX})
add_test(NAME wine_server_stop COMMAND ${wine_prefix_command} remove ${WINE_PREFIX} ${WINE_BOOTED_PREFIX})
set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine ENVIRONMENT "${WINE_ENVIRONMENT}")
set_tests_properties(wine_server_stop PROPERTIES FIXTURES_CLEANUP wine ENVIRONMENT "${WINE_ENVIRONMENT}")

# One test a program: starting Wine for every case would cost more than the
# cases themselves.
# PROPERTIES and what follows are the test's further properties.
function(project1_add_gtest target)
  set(properties ${ARGN})
  list(REMOVE_ITEM properties PROPERTIES)
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES FIXTURES_REQUIRED wine ENVIRONMENT "${WINE_ENVIRONMENT}" ${properties})
endfunction()
