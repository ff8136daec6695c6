// The telling of changes: what an object's widget is now, against what the
// bus was last told of it, as ATK's state changes and signals.
#include "accessible_changes.h"

#include "accessible_objects.h"
#include "accessible_widget.h"
#include "text_model.h"

namespace {

bool TellActivation(AtkObject* object, AccessibleWidget& window, bool active) {
  if (active == window.told.active) return false;
  window.told.active = active;
  atk_object_notify_state_change(object, ATK_STATE_ACTIVE, active);
  g_signal_emit_by_name(object, active ? "activate" : "deactivate");
  return true;
}

// A text's change as the characters removed and the characters put in
// their place.
void TellTextChange(AtkObject* object, const std::string& before, const std::string& after) {
  const TextEdit edit = EditBetween(before, after);
  if (const gint removed = Length(edit.removed); removed > 0)
    g_signal_emit_by_name(object, "text-remove", edit.at, removed, edit.removed.c_str());
  if (const gint inserted = Length(edit.inserted); inserted > 0)
    g_signal_emit_by_name(object, "text-insert", edit.at, inserted, edit.inserted.c_str());
}

// A field's edits: its text, its number, its caret and its selection.
void TellEdits(AtkObject* object, AccessibleWidget& widget, const AccessibleWidget::State& now) {
  auto& told = widget.told;
  if (now.text != told.text) {
    TellTextChange(object, told.text, now.text);
    told.text = now.text;
  }
  // A step of the spinner is a new number, told as GTK's spin buttons tell
  // it (a change of the object's "accessible-value"), which is what screen
  // readers announce, and as AtkValue's own signal. Typing is no step: the
  // keys typed are heard, each once, as in GTK's spin button, whose number
  // follows its text only when it is stepped or left.
  if (now.step != told.step) {
    told.step = now.step;
    if (CountOf(widget)) {
      g_object_notify(G_OBJECT(object), "accessible-value");
      g_signal_emit_by_name(object, "value-changed", ValueOf(widget), now.text.c_str());
    }
  }
  // The selection before the caret, as GTK's entry tells them.
  if (now.selection_start != told.selection_start || now.selection_end != told.selection_end) {
    told.selection_start = now.selection_start;
    told.selection_end = now.selection_end;
    g_signal_emit_by_name(object, "text-selection-changed");
  }
  if (now.caret != told.caret) {
    told.caret = now.caret;
    g_signal_emit_by_name(object, "text-caret-moved", now.caret);
  }
}

}  // namespace

bool TellEdits(AtkObject* object) {
  AccessibleWidget& widget = WidgetOf(object);
  if (widget.kind != AccessibleWidget::SpinButton || !widget.widget || !widget.told.focused) return false;
  const AccessibleWidget::State now = StateNow(widget);
  if (!now.focused) return false;
  const AccessibleWidget::State before = widget.told;
  TellEdits(object, widget, now);
  return !(widget.told == before);
}

bool HasChanges(AtkObject* object) {
  const AccessibleWidget& widget = WidgetOf(object);
  return !(StateNow(widget) == widget.told);
}

bool TellChanges(AtkObject* object) {
  AccessibleWidget& widget = WidgetOf(object);
  const AccessibleWidget::State now = StateNow(widget);
  if (now == widget.told) return false;
  if (IsWindow(widget)) return TellActivation(object, widget, now.active);
  auto& told = widget.told;
  if (now.enabled != told.enabled) {
    told.enabled = now.enabled;
    atk_object_notify_state_change(object, ATK_STATE_ENABLED, now.enabled);
    atk_object_notify_state_change(object, ATK_STATE_SENSITIVE, now.enabled);
  }
  if (now.editable != told.editable) {
    told.editable = now.editable;
    atk_object_notify_state_change(object, ATK_STATE_EDITABLE, now.editable);
  }
  if (now.pressed != told.pressed) {
    told.pressed = now.pressed;
    atk_object_notify_state_change(object, ATK_STATE_CHECKED, now.pressed);
  }
  if (now.focused && !told.focused) {
    // The control is presented whole as the focus reaches it: where its
    // caret stands and what is selected are part of that.
    told.caret = now.caret;
    told.selection_start = now.selection_start;
    told.selection_end = now.selection_end;
  }
  TellEdits(object, widget, now);
  // The focus last: a screen reader presents the focused control as it is
  // now, its new state included.
  if (now.focused != told.focused) {
    told.focused = now.focused;
    atk_object_notify_state_change(object, ATK_STATE_FOCUSED, now.focused);
  }
  return true;
}

void ForgetToldActivationAndFocus(AtkObject* object) {
  AccessibleWidget& widget = WidgetOf(object);
  widget.told.active = false;
  widget.told.focused = false;
}

void TellGone(AtkObject* object) {
  AccessibleWidget& widget = WidgetOf(object);
  if (IsWindow(widget)) TellActivation(object, widget, false);
  widget.widget = nullptr;
  atk_object_notify_state_change(object, ATK_STATE_DEFUNCT, TRUE);
  if (IsWindow(widget)) g_signal_emit_by_name(object, "destroy");
}
