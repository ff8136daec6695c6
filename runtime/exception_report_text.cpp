#include "runtime/exception_report_text.h"

#include "runtime/exceptions.h"

std::string ExceptionReportText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

std::optional<std::string> ExceptionReport(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const EAbort&) {
    return std::nullopt;
  } catch (const Exception& e) {
    return ExceptionReportText(e.Message());
  } catch (const std::exception& e) {
    return ExceptionReportText(e.what());
  } catch (...) {
    return "Unknown error.";
  }
}
