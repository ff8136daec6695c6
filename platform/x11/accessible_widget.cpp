// What an accessible object reads of the FLTK widget it stands for, each
// time it is asked.
#include "accessible_widget.h"

#include "platform/edit.h"
#include "platform/timer.h"
#include "platform/up_down.h"
#include "runtime/count_shown.h"
#include "text_model.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <limits>
#include <tuple>

// Reads the live FLTK widget behind a record afresh on each call. FieldOf casts without a check,
// so it and the functions that read a field's text through it are for records whose widget is a
// TEdit that still exists. StateNow gathers the smaller readers into one State, choosing by the
// record's kind which of them to call.
TEdit& FieldOf(const AccessibleWidget& widget) { return *static_cast<TEdit*>(widget.widget); }

std::optional<int> CountOf(const AccessibleWidget& widget) {
  if (!widget.spinner) return std::nullopt;
  return CountShown(FieldOf(widget).Text(), widget.spinner->minimum(), widget.spinner->maximum());
}

double ValueOf(const AccessibleWidget& widget) {
  const auto count = CountOf(widget);
  return count ? *count : std::numeric_limits<double>::quiet_NaN();
}

std::string ValueTextOf(const AccessibleWidget& widget) {
  const std::string text = FieldOf(widget).Text();
  return text.empty() ? " " : text;
}

bool IsFocused(const AccessibleWidget& widget) {
  Fl_Widget* focus = Fl::focus();
  // A record whose widget is gone holds null, so a null focus has to be ruled out first or it
  // would compare equal.
  return focus && (focus == widget.widget || (widget.spinner && focus == widget.spinner));
}

bool IsEnabled(const AccessibleWidget& widget) {
  if (widget.spinner && widget.spinner->active_r()) return true;
  return widget.widget->active_r();
}

bool WindowActive(const AccessibleWidget& window) {
  Fl_Widget* focus = Fl::focus();
  return window.widget && focus && (focus == window.widget || focus->window() == window.widget);
}

bool IsWindow(const AccessibleWidget& widget) {
  return widget.kind == AccessibleWidget::Frame || widget.kind == AccessibleWidget::Alert;
}

bool IsButton(const AccessibleWidget& widget) {
  return widget.kind == AccessibleWidget::PushButton || widget.kind == AccessibleWidget::ToggleButton;
}

bool IsPressed(const AccessibleWidget& widget) {
  return widget.pressed_while && widget.pressed_while->Running();
}

std::pair<gint, gint> SelectionIn(const TEdit& field, const std::string& text) {
  // Dragging backwards leaves the caret before the mark, so the ends are sorted: caret 1 with mark
  // 4 gives {1, 4}, and so does caret 4 with mark 1.
  const gint caret = CharacterOffset(text, field.position()), mark = CharacterOffset(text, field.mark());
  return {std::min(caret, mark), std::max(caret, mark)};
}

std::pair<gint, gint> SelectionOf(const AccessibleWidget& widget) {
  const TEdit& field = FieldOf(widget);
  return SelectionIn(field, field.Text());
}

AccessibleWidget::State StateNow(const AccessibleWidget& widget) {
  // Starting from what was last told keeps the members that don't apply to this kind equal to the
  // told ones, so they never show as a change. A label, or a widget that is gone, returns
  // unchanged.
  AccessibleWidget::State now = widget.told;
  if (!widget.widget || widget.kind == AccessibleWidget::Label) return now;
  if (IsWindow(widget)) {
    now.active = WindowActive(widget);
    return now;
  }
  now.enabled = IsEnabled(widget);
  if (widget.kind == AccessibleWidget::ToggleButton) now.pressed = IsPressed(widget);
  if (widget.kind == AccessibleWidget::SpinButton) {
    const TEdit& field = FieldOf(widget);
    now.editable = field.active_r();
    // The text is read once, and caret and selection are counted in that same copy, so the three
    // agree.
    now.text = field.Text();
    now.caret = CharacterOffset(now.text, field.position());
    std::tie(now.selection_start, now.selection_end) = SelectionIn(field, now.text);
    now.step = widget.spinner ? widget.spinner->Position() : 0;
  }
  now.focused = IsFocused(widget);
  return now;
}
