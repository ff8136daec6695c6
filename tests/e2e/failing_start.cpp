// A program whose main window fails while it is being made, started the way
// Project1 starts, for the tests of the start-up report.
#include "platform/x11/application.h"
#include "platform/x11/application_icon.h"
#include "runtime/exceptions.h"

#include <FL/Fl_Window.H>

namespace {

const char* const Icon[] = {"1 1 1 1", ". c #C0C0C0", "."};

class FailingForm : public Fl_Window {
public:
  static constexpr int PixelsPerInch = 96;
  FailingForm() : Fl_Window(200, 100, "Failing") { throw EConvertError("'x' is not a valid integer value"); }
};

FailingForm* Form = nullptr;

}  // namespace

const char* const* const ApplicationIconXpm = Icon;

int main() {
  try {
    Application->Initialize();
    Application->CreateForm(Form);
    Application->Run();
  } catch (...) {
    return Application->ReportStartupFailure(std::current_exception());
  }
  return 0;
}
