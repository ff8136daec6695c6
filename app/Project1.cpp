// The program: make the application, make the main window, run until the
// window is closed. An error on the way is reported and ends it with code 1.
#include "Unit1.h"

int main() {
  try {
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
  } catch (...) {
    return Application->ReportStartupFailure(std::current_exception());
  }
  return 0;
}
