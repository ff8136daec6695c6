// The controls are the page's elements; their state lives there, where the
// user changes it, and is read from there.
#include "dom.h"
#include "platform/control.h"
#include "platform/up_down.h"
#include "runtime/spinner_step.h"

bool TControl::Enabled() const { return dom::Enabled(id_); }

void TControl::SetEnabled(bool enabled) { dom::SetEnabled(id_, enabled); }

std::string TControl::Text() const { return dom::Text(id_); }

void TControl::SetText(const std::string& text) { dom::SetText(id_, text); }

void TUpDown::Step(int delta) {
  position_ = NextSpinnerPosition(field_ ? field_->Text() : std::string(), position_, delta, minimum_, maximum_);
  if (field_) field_->SetText(std::to_string(position_));
}
