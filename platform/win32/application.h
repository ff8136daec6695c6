// The application object: its title and icon, the main window, the message
// loop that also waits for the timers, and the one place where a handler's
// exception is caught and reported.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TForm;
class TTimer;

class TApplication {
public:
  // Takes the title from the executable's name and sets up the common controls.
  void Initialize();

  // Creates a form from its description; the first one created becomes the
  // main window, which the application owns, with every other form, until
  // the end of Run.
  template <class Form>
  void CreateForm(Form*& reference) {
    auto form = std::make_unique<Form>();
    reference = form.get();
    forms_.push_back(std::move(form));
    reference->DoCreate();
  }

  // Shows the main window and dispatches messages and timer ticks until it
  // is closed.
  void Run();

  // The standard exception report: EAbort is dropped; any other error is
  // shown in a modal error box owned by the main window and titled with the
  // application's title.
  void HandleException(std::exception_ptr error);

  // For an error that ends the start-up: one line on stderr, the report box,
  // and the exit code to end with.
  int ReportStartupFailure(std::exception_ptr error);

  const std::string& Title() const { return title_; }

  // For timers and forms.
  void AddTimer(TTimer* timer) { timers_.push_back(timer); }
  void RemoveTimer(TTimer* timer);
  void FormDestroyed(TForm* form);

private:
  TForm* MainWindowOnScreen() const;  // null before it is shown and after it closes

  std::string title_;
  std::vector<std::unique_ptr<TForm>> forms_;  // the first is the main window
  std::vector<TTimer*> timers_;
  bool main_window_closed_ = false;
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
