// The count field: a single-line EDIT with a client edge. Up and Down go to
// the spinner attached to it; while disabled it is greyed and takes no focus.
// Its text is selected whenever it takes the keyboard but by a click.
#pragma once

#include "platform/win_control.h"

class TEdit : public TWinControl {
public:
  void Create(HWND parent, const ControlPlace& place, int id, HFONT font, const std::string& text);

  // Called with +1 for Up and -1 for Down while the field has the focus.
  std::function<void(int delta)> OnArrowKey;
  // Called after the text has changed, by the user or the spinner.
  std::function<void()> OnChange;

  // The whole text. Asked of the window only after a message that could have
  // changed it: the tick reads it three times, 200 times a second.
  std::string Text() const;

  void SetEnabled(bool enabled);
  // Called after the field was enabled or greyed.
  std::function<void(bool enabled)> OnEnabledChanged;

  void Command(unsigned code) override;

  // The EDIT class's own window procedure, which the field's hands on to.
  using Procedure = std::intptr_t(__stdcall*)(HWND, unsigned, std::uintptr_t, std::intptr_t);
  Procedure EditProcedure() const;

private:
  friend std::intptr_t __stdcall FieldProcedure(HWND, unsigned, std::uintptr_t, std::intptr_t);

  void* edit_procedure_ = nullptr;
  mutable std::string text_;
  mutable bool text_known_ = false;  // text_ is the window's text
  bool pointed_ = false;  // a mouse button pressed on it is giving it the keyboard
};
