// The resources built into the program by cmake/FormResources.cmake (the
// forms' descriptions), by name, on the platforms whose system keeps no
// resources of a program's own.
#pragma once

#include <string>

// Throws EResNotFound when the program has no resource of that name.
const std::string& ResourceText(const std::string& name);
