// A form that fails in its OnCreate, for the start-up failure's tests.
#include "Unit1.h"

#include "runtime/exceptions.h"

TForm1* Form1 = nullptr;

TForm1::TForm1() { throw EConvertError("'x' is not a valid integer value"); }
