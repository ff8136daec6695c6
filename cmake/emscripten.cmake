# Building for the browser with Debian's emscripten: its own toolchain file
# (which also runs the test programs under node), with C++ exceptions as
# WebAssembly exceptions, given to the compiler and the linker alike.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_C_FLAGS_INIT -fwasm-exceptions)
set(CMAKE_CXX_FLAGS_INIT -fwasm-exceptions)
set(CMAKE_EXE_LINKER_FLAGS_INIT -fwasm-exceptions)
# emcc's JavaScript steps load Debian's acorn; a node from outside Debian
# finds Debian's modules only through NODE_PATH.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
