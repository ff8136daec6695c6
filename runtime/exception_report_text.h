// The text the exception report shows for an error.
#pragma once

#include <exception>
#include <optional>
#include <string>

// The language of the program's own messages, the report's texts among
// them (an ISO 639 code), for those that read them out: the forms' text
// has a language of its own.
inline constexpr char MessagesLanguage[] = "en";

// The text the exception report shows for an error's message: a full stop is
// added when the last character sorts after "." (so after a letter or digit,
// not after "." itself or ")").
std::string ExceptionReportText(const std::string& message);

// Control characters in caret notation ("^@" for NUL, "^?" for DEL), so that
// a message box neither stops at a NUL nor hides what the user typed. Line
// breaks and tabs stay as they are.
std::string ShowControlCharacters(const std::string& text);

// What the report shows for an error that escaped a handler: nothing for a
// silent abort (EAbort), otherwise its message with the full-stop rule and
// its control characters made visible.
std::optional<std::string> ExceptionReport(std::exception_ptr error);
