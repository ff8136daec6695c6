#include "runtime/exception_report_text.h"

std::string ExceptionReportText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}
