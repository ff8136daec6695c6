// The Linux application object: FLTK's loop on the X display, the error
// box, the accessibility bus, and the program's end (by its window or a
// signal).
#include "platform/application.h"

#include "accessibility.h"
#include "application_icon.h"
#include "error_box.h"
#include "form_scaling.h"
#include "main_window.h"
#include "termination_signal.h"

#include <FL/Fl.H>
#include <FL/Fl_Pixmap.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/x.H>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

TApplication TheApplication;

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
  TakeTitle();
  // Without a display there is nothing to show; FLTK's own line would end
  // the program with an empty name when none is set. The probe is closed
  // again: FLTK opens the display itself, with its handlers of a lost one.
  Display* probe = fl_display ? nullptr : XOpenDisplay(nullptr);
  if (probe) XCloseDisplay(probe);
  if (!fl_display && !probe) {
    const char* name = XDisplayName(nullptr);
    if (*name)
      std::fprintf(stderr, "%s: cannot open the display %s.\n", Title().c_str(), name);
    else
      std::fprintf(stderr, "%s: no display is set (DISPLAY is empty).\n", Title().c_str());
    std::exit(1);
  }
  Fl_Window::default_xclass(Title().c_str());
  // The forms' sans-serif face: one made to the metrics of the classic
  // system faces, narrow enough that captions keep a margin in their buttons.
  Fl::set_font(FL_HELVETICA, " Liberation Sans");

  const Fl_Pixmap icon(ApplicationIconXpm);
  const Fl_RGB_Image icon_rgba(&icon);
  Fl_Window::default_icon(&icon_rgba);  // copies the image
}

void TApplication::PrepareForm(TForm& form) {
  CheckFormDescription(form);
  ScaleForm(form, form.PixelsPerInch, DesktopFontDpi(form.PixelsPerInch));
}

void TApplication::Run() {
  if (!MainForm()) return;
  ShowMainWindow(*MainForm(), Title());
  StartAccessibility(*MainForm(), Title());
  EndOnTerminationSignals([this] { Terminate(); });
  while (!terminated_) Fl::wait();
  StopAccessibility();
  DestroyForms();
}

std::string TApplication::ExecutablePath() const {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

void TApplication::ShowErrorBox(const std::string& text) {
  if (DisplayCanBeOpened()) ::ShowErrorBox(Title(), text, MainWindowOnScreen());
}

TForm* TApplication::MainWindowOnScreen() const {
  TForm* main_form = MainForm();
  return main_form && main_form->shown() && main_form->visible() ? main_form : nullptr;
}
