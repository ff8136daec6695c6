// What every application object shares: the title, the exception report,
// the report of a failed start-up.
#include "runtime/custom_application.h"

#include "runtime/application_title.h"
#include "runtime/exception_report_text.h"

#include <cstdio>
#include <stdexcept>

namespace {

// Keeps track of the current application object and turns errors into reports. The constructor
// registers the object here, and Current() gives it to Dispatch, which passes escaped errors to
// HandleException. A failed start-up takes its own path through ReportStartupFailure, which also
// writes to stderr and yields the exit code.
TCustomApplication* TheApplication = nullptr;

}  // namespace

TCustomApplication::TCustomApplication() { TheApplication = this; }

TCustomApplication::~TCustomApplication() {
  // Destroying an object that is no longer the registered one must not unregister its successor.
  if (TheApplication == this) TheApplication = nullptr;
}

TCustomApplication& TCustomApplication::Current() {
  if (!TheApplication) throw std::logic_error("no application object");
  return *TheApplication;
}

void TCustomApplication::TakeTitle() { title_ = ApplicationTitleFromPath(ExecutablePath()); }

void TCustomApplication::HandleException(std::exception_ptr error) {
  if (const auto text = ExceptionReport(error)) ShowErrorBox(*text);
}

int TCustomApplication::ReportStartupFailure(std::exception_ptr error) {
  // Start-up can fail before the title was taken, and both the stderr line and the box need it.
  if (title_.empty()) TakeTitle();
  // EAbort gives no report text, but a program that ends at start-up still has to say so.
  const std::string text = ExceptionReport(error).value_or("Start-up aborted.");
  std::fprintf(stderr, "%s: %s\n", title_.c_str(), text.c_str());
  std::fflush(stderr);
  ShowErrorBox(text);
  return 1;
}
