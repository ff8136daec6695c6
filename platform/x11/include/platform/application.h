// The application object: its title and icon, the forms it owns, the
// message loop, and the error box of the standard exception report.
#pragma once

#include "platform/form.h"
#include "runtime/custom_application.h"

#include <string>

class TApplication : public TFormsApplication<TForm> {
public:
  // Takes the title from the executable's name and makes the icon every
  // window of the application carries from the program's ApplicationIconXpm.
  void Initialize();

  // Shows the main window and dispatches events until it is closed.
  void Run();

private:
  // Scales a form from the resolution it was designed at to the desktop's.
  void PrepareForm(TForm& form) override;
  void Terminate() override { terminated_ = true; }
  std::string ExecutablePath() const override;
  void ShowErrorBox(const std::string& text) override;
  TForm* MainWindowOnScreen() const;  // null before it is shown and after it closes

  bool terminated_ = false;
};

extern TApplication* Application;
