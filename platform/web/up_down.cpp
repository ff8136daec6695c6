// The spinner's step, written into its field's element.
#include "platform/up_down.h"

#include "runtime/spinner_step.h"

void TUpDown::Step(int delta) {
  position_ = StepSpinner(field_, position_, delta, minimum_, maximum_);
}
