// The text the exception report shows: the message with its full stop.
#include "runtime/exception_report_text.h"

#include "runtime/exceptions.h"

// Turns an escaped exception into the text the user sees. ExceptionReport rethrows the error to
// learn its type, adds the full stop through ExceptionReportText, then makes control characters
// visible. An empty optional tells the caller to show nothing. The comparison is unsigned so that
// bytes from 0x80 up, as in UTF-8 letters, sort after "." and get their full stop too.
std::string ExceptionReportText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

std::string ShowControlCharacters(const std::string& text) {
  std::string shown;
  shown.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\n' && c != '\t') || byte == 0x7f) {
      shown += '^';
      // Flipping bit 0x40 gives the caret letter: 0x01 becomes 'A' (0x41), and 0x7f becomes '?'
      // (0x3f).
      shown += static_cast<char>(byte ^ 0x40);
    } else {
      shown += c;
    }
  }
  return shown;
}

std::optional<std::string> ExceptionReport(std::exception_ptr error) {
  // The handlers run from most derived to least: EAbort is itself an Exception, and Exception must
  // precede std::exception so that Message() is used, which keeps text after a NUL. The error must
  // not be null.
  try {
    std::rethrow_exception(error);
  } catch (const EAbort&) {
    return std::nullopt;
  } catch (const Exception& e) {
    return ShowControlCharacters(ExceptionReportText(e.Message()));
  } catch (const std::exception& e) {
    return ShowControlCharacters(ExceptionReportText(e.what()));
  } catch (...) {
    return "Unknown error.";
  }
}
