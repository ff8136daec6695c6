// The spinner: two arrow buttons beside its field.
#pragma once

#include "platform/control.h"
#include "platform/edit.h"

// Two arrow buttons beside the field, which step its number by one within
// Min..Max without wrapping, also while the field is disabled.
class TUpDown : public TControl {
public:
  TUpDown(int id, int minimum, int maximum, int position)
      : TControl(id), minimum_(minimum), maximum_(maximum), position_(position) {}
  void Associate(TEdit* field) { field_ = field; }
  TEdit* Associated() const { return field_; }
  int Position() const { return position_; }
  void Step(int delta);

private:
  TEdit* field_ = nullptr;
  int minimum_, maximum_, position_;
};
