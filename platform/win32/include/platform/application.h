// The application object: its title, the forms it owns, and the message
// loop, which also waits for the timers and serves input between ticks.
#pragma once

#include "platform/form.h"
#include "runtime/custom_application.h"

#include <string>

class TApplication : public TFormsApplication<TForm> {
public:
  // Takes the title from the executable's name and sets up the common controls.
  void Initialize();

  // Shows the main window and dispatches messages and timer ticks until it
  // is closed.
  void Run();

private:
  void Terminate() override;
  std::string ExecutablePath() const override;
  void ShowErrorBox(const std::string& text) override;
  TForm* MainWindowOnScreen() const;  // null before it is shown and after it closes
};

extern TApplication* Application;
