// The application object: its title, its one form, and the page's events
// as its message loop.
#pragma once

#include "platform/form.h"
#include "runtime/custom_application.h"

#include <string>

class TApplication : public TFormsApplication<TForm> {
public:
  // Takes the title from the program's script name and names the page with it.
  void Initialize();
  // Shows the main window; the page's events drive it from then on, so Run
  // returns while the program goes on.
  void Run();

  // For the page's entry points.
  using TFormsApplication::MainForm;

private:
  void Terminate() override;
  std::string ExecutablePath() const override;
  void ShowErrorBox(const std::string& text) override;
};

extern TApplication* Application;
