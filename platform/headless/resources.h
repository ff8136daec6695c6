// The resources built into the program (the forms' descriptions), by name.
#pragma once

#include <string>

// Throws EResNotFound when the program has no resource of that name.
const std::string& ResourceText(const std::string& name);
