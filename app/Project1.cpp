// The program: make the application, make the main window, run until the
// window is closed.
#include "Unit1.h"
#include "app/main_icon.xpm"

int main() {
  Application->Initialize(MAINICON);
  Application->CreateForm(Form1);
  Application->Run();
  return 0;
}
