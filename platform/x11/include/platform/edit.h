// A single-line text field. Up and Down are handed to the spinner attached
// to it; while disabled it is greyed and cannot take the focus. Its text is
// selected whenever it takes the keyboard (a click then puts the caret).
#pragma once

#include <FL/Fl_Input.H>

#include <functional>
#include <string>

class TEdit : public Fl_Input {
public:
  TEdit(int x, int y, int w, int h, const char* label = nullptr);

  // The whole text, also past a NUL that a paste may have brought in.
  std::string Text() const { return std::string(value(), static_cast<std::size_t>(size())); }
  void SetText(const std::string& text) { value(text.c_str()); }
  bool Enabled() const { return active(); }
  void SetEnabled(bool enabled);
  // Called after the field was enabled or greyed.
  std::function<void(bool enabled)> OnEnabledChanged;

  // Called with +1 for Up and -1 for Down while the field has the focus.
  std::function<void(int delta)> OnArrowKey;

  int handle(int event) override;
};
