// The application object: its title, the forms it owns, and the message
// loop, which also waits for the timers and serves input between ticks.
#pragma once

#include "platform/form.h"
#include "runtime/custom_application.h"

#include <memory>
#include <string>
#include <vector>

class TApplication : public TCustomApplication {
public:
  // Takes the title from the executable's name and sets up the common controls.
  void Initialize();

  // Creates a form from its description and runs its OnCreate; the first
  // one created becomes the main window. The application owns every form
  // until the end of Run.
  template <class Form>
  void CreateForm(Form*& reference) {
    auto form = std::make_unique<Form>();
    reference = form.get();
    AddForm(std::move(form));
  }

  // Shows the main window and dispatches messages and timer ticks until it
  // is closed.
  void Run();

private:
  void AddForm(std::unique_ptr<TForm> form);
  std::string ExecutablePath() const override;
  void ShowErrorBox(const std::string& text) override;
  TForm* MainWindowOnScreen() const;  // null before it is shown and after it closes

  std::vector<std::unique_ptr<TForm>> forms_;  // the first is the main window
};

extern TApplication* Application;
