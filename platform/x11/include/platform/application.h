// The application object: its title and icon, the forms it owns, the
// message loop, and the error box of the standard exception report.
#pragma once

#include "platform/form.h"
#include "runtime/custom_application.h"

#include <memory>
#include <string>
#include <vector>

class TApplication : public TCustomApplication {
public:
  // Takes the title from the executable's name and makes the icon every
  // window of the application carries from the program's ApplicationIconXpm.
  void Initialize();

  // Creates a form, scales it from the resolution it was designed at to the
  // desktop's and runs its OnCreate; the first one created becomes the main
  // window. The application owns every form until the end of Run.
  template <class Form>
  void CreateForm(Form*& reference) {
    auto form = std::make_unique<Form>();
    reference = form.get();
    AddForm(std::move(form));
  }

  // Shows the main window and dispatches events until it is closed.
  void Run();

private:
  void AddForm(std::unique_ptr<TForm> form);
  std::string ExecutablePath() const override;
  void ShowErrorBox(const std::string& text) override;
  TForm* MainWindowOnScreen() const;  // null before it is shown and after it closes

  std::vector<std::unique_ptr<TForm>> forms_;  // the first is the main window
  bool terminated_ = false;
};

extern TApplication* Application;
