#include "platform/x11/application.h"

#include "runtime/application_title.h"
#include "runtime/exception_report_text.h"
#include "platform/x11/application_icon.h"
#include "platform/x11/error_box.h"
#include "platform/x11/main_window.h"

#include <FL/Fl.H>
#include <FL/Fl_Pixmap.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/x.H>

#include <climits>
#include <cstdio>
#include <unistd.h>

namespace {

TApplication TheApplication;

std::string ExecutablePath() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

// FLTK ends the program when it cannot open the display; ask first.
bool DisplayCanBeOpened() {
  if (fl_display) return true;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  fl_open_display(display);
  return true;
}

}  // namespace

TApplication* Application = &TheApplication;

void TApplication::Initialize() {
  title_ = ApplicationTitleFromPath(ExecutablePath());
  Fl_Window::default_xclass(title_.c_str());
  // The forms' sans-serif face: one made to the metrics of the classic
  // system faces, narrow enough that captions keep a margin in their buttons.
  Fl::set_font(FL_HELVETICA, " Liberation Sans");

  const Fl_Pixmap icon(ApplicationIconXpm);
  const Fl_RGB_Image icon_rgba(&icon);
  Fl_Window::default_icon(&icon_rgba);  // copies the image
}

void TApplication::Run() {
  if (forms_.empty()) return;
  Fl_Window& main_form = *forms_.front();
  ShowMainWindow(main_form, title_);
  while (main_form.shown()) Fl::wait();
  forms_.clear();  // the forms go, and their controls with them
}

void TApplication::HandleException(std::exception_ptr error) {
  if (const auto text = ExceptionReport(error)) ShowErrorBox(title_, *text, MainWindowOnScreen());
}

int TApplication::ReportStartupFailure(std::exception_ptr error) {
  if (title_.empty()) title_ = ApplicationTitleFromPath(ExecutablePath());
  const std::string text = ExceptionReport(error).value_or("Start-up aborted.");
  std::fprintf(stderr, "%s: %s\n", title_.c_str(), text.c_str());
  if (DisplayCanBeOpened()) ShowErrorBox(title_, text, MainWindowOnScreen());
  return 1;
}

Fl_Window* TApplication::MainWindowOnScreen() const {
  if (forms_.empty() || !forms_.front()->shown() || !forms_.front()->visible()) return nullptr;
  return forms_.front().get();
}
