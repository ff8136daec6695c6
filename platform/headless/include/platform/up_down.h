// The spinner attached to the count field.
#pragma once

#include "platform/control.h"
#include "platform/edit.h"

// Steps its field's number by one within Min..Max, without wrapping.
class TUpDown : public TControl {
public:
  TUpDown(int minimum, int maximum, int position) : minimum_(minimum), maximum_(maximum), position_(position) {}
  void Associate(TEdit* field) { field_ = field; }
  int Position() const { return position_; }
  // The user steps it by delta (+1 for the up arrow).
  void Step(int delta);

private:
  TEdit* field_ = nullptr;
  int minimum_, maximum_, position_;
};
