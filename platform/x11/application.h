// The application object: its title and icon, the main window, the message
// loop, and the one place where a handler's exception is caught and reported.
#pragma once

#include "platform/x11/form_scaling.h"

#include <FL/Fl_Window.H>

#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TApplication {
public:
  // Takes the title from the executable's name and makes the icon every
  // window of the application carries from the program's ApplicationIconXpm.
  void Initialize();

  // Creates a form, scaled from the resolution it was designed at to the
  // desktop's; the first one created becomes the main window, which the
  // application owns, with every other form, until the end of Run.
  template <class Form>
  void CreateForm(Form*& reference) {
    auto form = std::make_unique<Form>();
    ScaleForm(*form, Form::PixelsPerInch, DesktopFontDpi(Form::PixelsPerInch));
    reference = form.get();
    forms_.push_back(std::move(form));
  }

  // Shows the main window and dispatches events until it is closed.
  void Run();

  // The standard exception report: EAbort is dropped; any other error is
  // shown in a modal error box titled with the application's title.
  void HandleException(std::exception_ptr error);

  // For an error that ends the start-up: one line on stderr, the report box
  // when a display can be opened, and the exit code to end with.
  int ReportStartupFailure(std::exception_ptr error);

  const std::string& Title() const { return title_; }

private:
  Fl_Window* MainWindowOnScreen() const;  // null before it is shown and after it closes

  std::string title_;
  std::vector<std::unique_ptr<Fl_Window>> forms_;  // the first is the main window
};

extern TApplication* Application;

// Runs an event handler; what escapes it goes to the exception report, and
// the message loop carries on.
template <class Handler>
void Dispatch(Handler&& handler) {
  try {
    std::forward<Handler>(handler)();
  } catch (...) {
    Application->HandleException(std::current_exception());
  }
}
