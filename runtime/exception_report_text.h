#pragma once

#include <exception>
#include <optional>
#include <string>

// The text the exception report shows for an error's message: a full stop is
// added when the last character sorts after "." (so after a letter or digit,
// not after "." itself or ")").
std::string ExceptionReportText(const std::string& message);

// What the report shows for an error that escaped a handler: nothing for a
// silent abort (EAbort), otherwise its message with the full-stop rule.
std::optional<std::string> ExceptionReport(std::exception_ptr error);
