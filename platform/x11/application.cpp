#include "platform/x11/application.h"

#include "runtime/application_title.h"
#include "runtime/exception_report_text.h"
#include "platform/x11/error_box.h"

#include <FL/Fl.H>
#include <FL/Fl_Pixmap.H>
#include <FL/Fl_RGB_Image.H>

#include <climits>
#include <unistd.h>

namespace {

TApplication TheApplication;

std::string ExecutablePath() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

}  // namespace

TApplication* Application = &TheApplication;

void TApplication::Initialize(const char* const* icon_xpm) {
  title_ = ApplicationTitleFromPath(ExecutablePath());
  Fl_Window::default_xclass(title_.c_str());

  const Fl_Pixmap icon(icon_xpm);
  const Fl_RGB_Image icon_rgba(&icon);
  Fl_Window::default_icon(&icon_rgba);  // copies the image
}

void TApplication::Run() {
  if (forms_.empty()) return;
  Fl_Window& main_form = *forms_.front();
  main_form.show();
  main_form.take_focus();  // the first control in tab order gets the keyboard
  while (main_form.shown()) Fl::wait();
  forms_.clear();  // the forms go, and their controls with them
}

void TApplication::HandleException(std::exception_ptr error) {
  if (const auto text = ExceptionReport(error)) ShowErrorBox(title_, *text);
}
