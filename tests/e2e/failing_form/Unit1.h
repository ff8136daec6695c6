// A main window that fails while it is being made: built with the real main
// routine into failing_start, for the tests of the start-up report.
#pragma once

#include "platform/forms.h"

class TForm1 : public TForm {
public:
  TForm1();
};

extern TForm1* Form1;
