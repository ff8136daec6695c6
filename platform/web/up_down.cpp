// The spinner's step, written into its field's element.
#include "platform/up_down.h"

#include "runtime/spinner_step.h"

void TUpDown::Step(int delta) {
  position_ = NextSpinnerPosition(field_ ? field_->Text() : std::string(), position_, delta, minimum_, maximum_);
  if (field_) field_->SetText(std::to_string(position_));
}
