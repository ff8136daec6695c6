# How the Windows build gets GoogleTest and runs a test program: GoogleTest
# built from Debian's sources with the cross compiler, and every program
# run under Wine in a prefix of the build folder's own, made afresh before
# the first test and stopped after the last. Read even when only the
# toolkit-free code is built.
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# Wine asks for no Mono or Gecko, and keeps its debug output to itself.
set(WINE_PREFIX ${CMAKE_BINARY_DIR}/wineprefix)
set(WINE_ENVIRONMENT "WINEPREFIX=${WINE_PREFIX};WINEDLLOVERRIDES=mscoree,mshtml=;WINEDEBUG=-all")
# The prefix's server is started persistent, with nothing of the test's
# output open: a server that a test program starts itself inherits that
# program's output, and CTest would wait for it until the server exits.
add_test(NAME wine_prefix COMMAND sh -c "wineserver -k 2>/dev/null; rm -rf '${WINE_PREFIX}' '${WINE_PREFIX}'-* && mkdir '${WINE_PREFIX}' && \
wineserver -p </dev/null >/dev/null 2>&1 && wineboot -i </dev/null >/dev/null 2>&1")
add_test(NAME wine_server_stop COMMAND sh -c "wineserver -k; wineserver -w; true")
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
