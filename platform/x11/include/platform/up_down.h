// A spinner: two arrow halves attached to the right of a text field. A click
// steps by one, holding an arrow repeats, and the position stays within
// minimum()..maximum() without wrapping. Each step writes the position into
// the field as plain decimal text; after the user typed a number there, the
// next step starts from it. It keeps working while its field is disabled,
// and takes the keyboard then (Tab reaches it between the field's place and
// the next control), so that Up and Down step the count from here; while the
// field takes the keyboard, Tab passes it by, and the keyboard it had goes
// back to the field.
#pragma once

#include <FL/Fl_Valuator.H>

class TEdit;

class TUpDown : public Fl_Valuator {
public:
  TUpDown(int x, int y, int w, int h, const char* label = nullptr);
  ~TUpDown() override;

  // Attaches the field whose text the spinner steps; Up and Down in the
  // field step it too.
  void Associate(TEdit* field);
  TEdit* Associated() const { return field_; }
  int Position() const { return static_cast<int>(value()); }

  // Steps by delta from the field's number (or from the position when the
  // field holds none), bounded to the range, and writes the result back.
  void Step(int delta);

  int handle(int event) override;

protected:
  void draw() override;

private:
  static void Repeat(void* spinner);
  int HalfUnderPointer() const;  // +1 upper, -1 lower, 0 outside
  bool TakesTheKeyboard() const;

  TEdit* field_ = nullptr;
  int pressed_ = 0;  // the half being held: +1, -1, or 0
};
