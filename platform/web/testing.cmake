# How the browser build gets GoogleTest and runs a test program: GoogleTest
# built from Debian's sources with emscripten, every program run under node
# (Debian's Emscripten.cmake makes node the emulator), one test a program,
# with the host's files at hand. Read even when only the toolkit-free code is
# built.
set(gtest_disable_pthreads ON CACHE BOOL "A page has one thread" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# PROPERTIES and what follows are the test's further properties.
function(project1_add_gtest target)
  set(properties ${ARGN})
  list(REMOVE_ITEM properties PROPERTIES)
  # Under node: the host's files, the exit code as the program's, the module
  # compiled before main runs.
  target_link_options(${target} PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sWASM_ASYNC_COMPILATION=0
                                        -sALLOW_MEMORY_GROWTH=1)
  add_test(NAME ${target} COMMAND ${target})
  if(properties)
    set_tests_properties(${target} PROPERTIES ${properties})
  endif()
endfunction()
