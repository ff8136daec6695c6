#pragma once

#include <string>

// The text the exception report shows for an error's message: a full stop is
// added when the last character sorts after "." (so after a letter or digit,
// not after "." itself or ")").
std::string ExceptionReportText(const std::string& message);
