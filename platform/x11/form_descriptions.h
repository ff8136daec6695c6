// The form descriptions (ui/NAME.form) that the programs carry beside their
// Fluid forms, by form class: the Fluid file lays a form out, and what it
// has no place for (the controls' accessible names) comes from there.
#pragma once

#include <string>

// Called from the source project1_add_form makes, before main.
bool RegisterFormDescription(const char* form_class, const char* text);

// The description of that form class; null when there is none.
const std::string* FormDescriptionOf(const std::string& form_class);
