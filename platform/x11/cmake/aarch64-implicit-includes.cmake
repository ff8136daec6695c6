# Read after CMake has asked the compiler for its own include folders: it
# records the sysroot's /usr/include without the sysroot, so a package's
# -isystem SYSROOT/usr/include would go before the C++ library's headers and
# break their #include_next. Named as the compiler's own, it is left out.
list(APPEND CMAKE_C_IMPLICIT_INCLUDE_DIRECTORIES "${CMAKE_SYSROOT}/usr/include")
list(APPEND CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES "${CMAKE_SYSROOT}/usr/include")
