// The spinner: the common-control up-down, placed beside its field rather
// than made its buddy, because an up-down takes no clicks while its buddy is
// greyed and reads only decimal digits from it. The spinner steps by one from
// the number the field holds (read as the count is read), stays within
// Min..Max without wrapping, and writes the result into the field; holding an
// arrow repeats, as the control itself does. While its field is greyed it
// takes the keyboard (a tab stop between the field and the next control, a
// focus box when it has it), and Up and Down step it; once the field takes
// input again, Tab passes the arrows by. (Nothing but a click or a key on
// "Старт" stops the figure, and either gives "Старт" the keyboard.)
#pragma once

#include "platform/win_control.h"

class TEdit;

class TUpDown : public TWinControl {
public:
  void Create(HWND parent, const ControlPlace& place, int id, int minimum, int maximum, int position);
  void Associate(TEdit* field);

  int Position() const { return position_; }
  void Step(int delta);

  std::intptr_t Notify(const void* header) override;

  // The up-down class's own window procedure, which the spinner's hands on to.
  using Procedure = std::intptr_t(__stdcall*)(HWND, unsigned, std::uintptr_t, std::intptr_t);
  Procedure UpDownProcedure() const;

private:
  void TakeTheKeyboard(bool take);

  void* up_down_procedure_ = nullptr;
  TEdit* field_ = nullptr;
  int minimum_ = 0, maximum_ = 100, position_ = 0;
};
