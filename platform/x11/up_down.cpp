// The spinner on FLTK: two arrows that step the count, repeat while held,
// and take the keyboard while the field is greyed.
#include "platform/up_down.h"

#include "platform/edit.h"
#include "runtime/spinner_step.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <string>

namespace {

constexpr double RepeatDelay = 0.4;     // seconds before a held arrow repeats
constexpr double RepeatInterval = 0.05;

}  // namespace

TUpDown::TUpDown(int x, int y, int w, int h, const char* label) : Fl_Valuator(x, y, w, h, label) {}

// A timeout still pending would otherwise call Repeat with a pointer to a destroyed spinner.
TUpDown::~TUpDown() { Fl::remove_timeout(Repeat, this); }

void TUpDown::Associate(TEdit* field) {
  field_ = field;
  field_->OnArrowKey = [this](int delta) { Step(delta); };
  // The keyboard the arrows took from the greyed field goes back to it.
  field_->OnEnabledChanged = [this](bool enabled) {
    if (enabled && Fl::focus() == this) field_->take_focus();
  };
}

void TUpDown::Step(int delta) {
  value(StepSpinner(field_, Position(), delta, static_cast<int>(minimum()), static_cast<int>(maximum())));
}

// Splits where draw does: at height 21 the offsets 0 to 9 give +1 and 10 to 20 give -1.
int TUpDown::HalfUnderPointer() const {
  if (!Fl::event_inside(this)) return 0;
  return Fl::event_y() < y() + h() / 2 ? +1 : -1;
}

int TUpDown::handle(int event) {
  switch (event) {
    case FL_PUSH:
      if (Fl::event_button() != FL_LEFT_MOUSE) return 0;
      pressed_ = HalfUnderPointer();
      if (!pressed_) return 0;
      Step(pressed_);
      Fl::add_timeout(RepeatDelay, Repeat, this);
      redraw();
      // Claiming the push makes FLTK send the drag and release here too, and the release is what
      // stops the timer.
      return 1;
    case FL_DRAG:
      return 1;
    case FL_RELEASE:
      Fl::remove_timeout(Repeat, this);
      pressed_ = 0;
      redraw();
      return 1;
    case FL_FOCUS:
      // Only while its field cannot take the keyboard: then the count is
      // stepped from here.
      if (!TakesTheKeyboard()) return 0;
      redraw();
      return 1;
    case FL_UNFOCUS:
      redraw();
      return 1;
    case FL_KEYBOARD:
      if (Fl::focus() != this) return 0;
      if (Fl::event_key() == FL_Up) return Step(+1), 1;
      if (Fl::event_key() == FL_Down) return Step(-1), 1;
      return 0;
    default:
      return Fl_Valuator::handle(event);
  }
}

bool TUpDown::TakesTheKeyboard() const { return field_ && !field_->active(); }

void TUpDown::Repeat(void* data) {
  auto* spinner = static_cast<TUpDown*>(data);
  // Like a held key: repeats only while the pointer stays on the held arrow.
  if (spinner->HalfUnderPointer() == spinner->pressed_) spinner->Step(spinner->pressed_);
  // Rearmed even when no step was made, so stepping resumes once the pointer returns to the held
  // arrow.
  Fl::repeat_timeout(RepeatInterval, Repeat, data);
}

void TUpDown::draw() {
  const int upper_h = h() / 2;
  const int lower_h = h() - upper_h;
  draw_box(pressed_ == +1 ? FL_DOWN_BOX : FL_UP_BOX, x(), y(), w(), upper_h, color());
  draw_box(pressed_ == -1 ? FL_DOWN_BOX : FL_UP_BOX, x(), y() + upper_h, w(), lower_h, color());

  // Small black triangles centred in each half: three rows at the design
  // size of 15 x 21, more on a larger spinner.
  fl_color(active_r() ? FL_FOREGROUND_COLOR : fl_inactive(FL_FOREGROUND_COLOR));
  const int rows = std::max(3, h() / 7);
  const int cx = x() + (w() - 1) / 2;
  const int up_y = y() + (upper_h - rows) / 2;
  const int down_y = y() + upper_h + (lower_h - rows) / 2;
  // With three rows the upper triangle is 1, 3, then 5 pixels wide, and the lower one 5, 3, then
  // 1.
  for (int row = 0; row < rows; ++row) {
    fl_xyline(cx - row, up_y + row, cx + row);
    fl_xyline(cx - (rows - 1) + row, down_y + row, cx + (rows - 1) - row);
  }
  if (Fl::focus() == this) draw_focus(FL_UP_BOX, x(), y(), w(), h());
}
