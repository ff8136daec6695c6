// The spinner steps its field from the number typed there, or else from
// where it stood.
#include "platform/up_down.h"

#include "platform/edit.h"
#include "runtime/spinner_step.h"

void TUpDown::Step(int delta) {
  position_ = StepSpinner(field_, position_, delta, minimum_, maximum_);
}
