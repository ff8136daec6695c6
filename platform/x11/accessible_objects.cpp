// Each kind of object is a GObject type with the ATK interfaces it has:
// every one derives from WidgetAccessible (children, index, states), and
// adds AtkComponent (where it stands), AtkAction, AtkText and AtkValue as
// its kind calls for.
#include "accessible_objects.h"

#include "platform/edit.h"
#include "platform/timer.h"
#include "platform/up_down.h"
#include "runtime/exceptions.h"
#include "runtime/str_to_int.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <memory>

namespace {

struct WidgetAccessible {
  AtkObject parent;
  AccessibleWidget* widget;
};
struct WidgetAccessibleClass {
  AtkObjectClass parent_class;
};

AccessibleWidget& Of(gpointer object) { return *reinterpret_cast<WidgetAccessible*>(object)->widget; }

TEdit& FieldOf(const AccessibleWidget& widget) { return *static_cast<TEdit*>(widget.widget); }

// The number a spin button shows: its text's, as the program reads it, or
// where the spinner stands.
double ValueOf(const AccessibleWidget& widget) {
  try {
    return StrToInt(FieldOf(widget).Text());
  } catch (const EConvertError&) {
    return widget.spinner ? widget.spinner->Position() : 0;
  }
}

bool ShowsNumber(const AccessibleWidget& widget) {
  try {
    StrToInt(FieldOf(widget).Text());
    return true;
  } catch (const EConvertError&) {
    return false;
  }
}

// A spin button has the keyboard in its field, or, while the field is
// greyed, in its arrows.
bool IsFocused(const AccessibleWidget& widget) {
  Fl_Widget* focus = Fl::focus();
  return focus && (focus == widget.widget || (widget.spinner && focus == widget.spinner));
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

// Pressed while its timer runs (a tick came through): a press whose first
// tick fails (a bad count) shows the box, and nothing a user could see pressed.
bool IsPressed(const AccessibleWidget& widget) {
  return widget.pressed_while && widget.pressed_while->Running();
}

// AtkObject

G_DEFINE_TYPE(WidgetAccessible, widget_accessible, ATK_TYPE_OBJECT)

gint ChildCount(AtkObject* object) { return static_cast<gint>(Of(object).children.size()); }

AtkObject* RefChild(AtkObject* object, gint i) {
  const auto& children = Of(object).children;
  if (i < 0 || i >= static_cast<gint>(children.size())) return nullptr;
  return ATK_OBJECT(g_object_ref(children[static_cast<std::size_t>(i)]));
}

gint IndexInParent(AtkObject* object) { return Of(object).index_in_parent; }

AtkStateSet* RefStateSet(AtkObject* object) {
  AtkStateSet* states = ATK_OBJECT_CLASS(widget_accessible_parent_class)->ref_state_set(object);
  const AccessibleWidget& widget = Of(object);
  if (!widget.widget) {
    if (widget.kind != AccessibleWidget::Application) atk_state_set_add_state(states, ATK_STATE_DEFUNCT);
    return states;
  }
  if (widget.widget->visible_r()) {
    atk_state_set_add_state(states, ATK_STATE_VISIBLE);
    atk_state_set_add_state(states, ATK_STATE_SHOWING);
  }
  const bool enabled = widget.widget->active_r();
  if (enabled) {
    atk_state_set_add_state(states, ATK_STATE_ENABLED);
    atk_state_set_add_state(states, ATK_STATE_SENSITIVE);
  }
  switch (widget.kind) {
    case AccessibleWidget::Alert:
      atk_state_set_add_state(states, ATK_STATE_MODAL);
      [[fallthrough]];
    case AccessibleWidget::Frame:
      if (WindowActive(widget)) atk_state_set_add_state(states, ATK_STATE_ACTIVE);
      break;
    case AccessibleWidget::SpinButton:
      atk_state_set_add_state(states, ATK_STATE_SINGLE_LINE);
      if (enabled) atk_state_set_add_state(states, ATK_STATE_EDITABLE);
      [[fallthrough]];
    case AccessibleWidget::ToggleButton:
    case AccessibleWidget::PushButton:
      if (widget.kind == AccessibleWidget::ToggleButton && IsPressed(widget))
        atk_state_set_add_state(states, ATK_STATE_CHECKED);
      if (enabled) atk_state_set_add_state(states, ATK_STATE_FOCUSABLE);
      if (IsFocused(widget)) atk_state_set_add_state(states, ATK_STATE_FOCUSED);
      break;
    case AccessibleWidget::Label:
    case AccessibleWidget::Application:
      break;
  }
  return states;
}

const gchar* Locale(AtkObject* object) {
  const AccessibleWidget& widget = Of(object);
  if (!widget.locale.empty()) return widget.locale.c_str();
  return ATK_OBJECT_CLASS(widget_accessible_parent_class)->get_object_locale(object);
}

void Finalize(GObject* object) {
  delete reinterpret_cast<WidgetAccessible*>(object)->widget;
  G_OBJECT_CLASS(widget_accessible_parent_class)->finalize(object);
}

void widget_accessible_init(WidgetAccessible*) {}

void widget_accessible_class_init(WidgetAccessibleClass* klass) {
  AtkObjectClass* object = ATK_OBJECT_CLASS(klass);
  object->get_n_children = ChildCount;
  object->ref_child = RefChild;
  object->get_index_in_parent = IndexInParent;
  object->ref_state_set = RefStateSet;
  object->get_object_locale = Locale;
  G_OBJECT_CLASS(klass)->finalize = Finalize;
}

// AtkComponent: where the window and the controls stand on the screen.

void Extents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height, AtkCoordType coordinates) {
  const AccessibleWidget& accessible = Of(component);
  Fl_Widget* widget = accessible.widget;
  if (!widget) {
    *x = *y = *width = *height = 0;
    return;
  }
  Fl_Window* window = widget->as_window() ? widget->as_window() : widget->window();
  int left = widget->as_window() ? 0 : widget->x(), top = widget->as_window() ? 0 : widget->y();
  if (coordinates == ATK_XY_SCREEN && window) {
    left += window->x_root();
    top += window->y_root();
  }
  int right_edge = widget->w();
  // A spin button's arrows are the spin button's too.
  if (accessible.spinner) right_edge = accessible.spinner->x() + accessible.spinner->w() - widget->x();
  *x = left;
  *y = top;
  *width = right_edge;
  *height = widget->h();
}

gboolean GrabFocus(AtkComponent* component) {
  Fl_Widget* widget = Of(component).widget;
  return widget && !widget->as_window() && widget->take_focus() ? TRUE : FALSE;
}

void ComponentInit(AtkComponentIface* iface) {
  iface->get_extents = Extents;
  iface->grab_focus = GrabFocus;
}

// AtkAction: a button's click, a spin button's steps. Each runs once the
// bus's request has been answered, as the user's own click would.

struct RequestedAction {
  AtkObject* object;  // held until the action has run
  int action;
};

void RunAction(void* data) {
  std::unique_ptr<RequestedAction> requested(static_cast<RequestedAction*>(data));
  AccessibleWidget& widget = Of(requested->object);
  struct Release {
    AtkObject* object;
    ~Release() { g_object_unref(object); }
  } release{requested->object};
  if (!widget.widget) return;
  if (IsButton(widget)) {
    if (widget.widget->active_r()) widget.widget->do_callback();
  } else if (widget.spinner) {
    widget.spinner->Step(requested->action == 0 ? +1 : -1);
  }
}

gint ActionCount(AtkAction* action) { return Of(action).kind == AccessibleWidget::SpinButton ? 2 : 1; }

const gchar* ActionName(AtkAction* action, gint i) {
  if (Of(action).kind == AccessibleWidget::SpinButton) return i == 0 ? "increment" : i == 1 ? "decrement" : nullptr;
  return i == 0 ? "click" : nullptr;
}

gboolean DoAction(AtkAction* action, gint i) {
  if (i < 0 || i >= ActionCount(action)) return FALSE;
  Fl::add_timeout(0, RunAction, new RequestedAction{ATK_OBJECT(g_object_ref(action)), i});
  return TRUE;
}

void ActionInit(AtkActionIface* iface) {
  iface->get_n_actions = ActionCount;
  iface->get_name = ActionName;
  iface->do_action = DoAction;
}

// AtkText: the spin button's text. The strings handed out are copies.

std::string TextOf(AtkText* text) { return FieldOf(Of(text)).Text(); }

gchar* GetText(AtkText* text, gint start, gint end) {
  const std::string whole = TextOf(text);
  const glong length = g_utf8_strlen(whole.c_str(), -1);
  if (end < 0 || end > length) end = static_cast<gint>(length);
  start = std::clamp<gint>(start, 0, end);
  return g_utf8_substring(whole.c_str(), start, end);
}

gint CharacterCount(AtkText* text) { return static_cast<gint>(g_utf8_strlen(TextOf(text).c_str(), -1)); }

gint CaretOffset(AtkText* text) {
  const std::string whole = TextOf(text);
  const int position = std::clamp(FieldOf(Of(text)).position(), 0, static_cast<int>(whole.size()));
  return static_cast<gint>(g_utf8_pointer_to_offset(whole.c_str(), whole.c_str() + position));
}

gunichar CharacterAt(AtkText* text, gint offset) {
  const std::string whole = TextOf(text);
  if (offset < 0 || offset >= g_utf8_strlen(whole.c_str(), -1)) return 0;
  return g_utf8_get_char(g_utf8_offset_to_pointer(whole.c_str(), offset));
}

void TextInit(AtkTextIface* iface) {
  iface->get_text = GetText;
  iface->get_character_count = CharacterCount;
  iface->get_caret_offset = CaretOffset;
  iface->get_character_at_offset = CharacterAt;
}

// AtkValue: the spin button's number within the spinner's range.

void SetDouble(GValue* value, double number) {
  g_value_init(value, G_TYPE_DOUBLE);
  g_value_set_double(value, number);
}

void CurrentValue(AtkValue* value, GValue* out) { SetDouble(out, ValueOf(Of(value))); }
// A field without a spinner has no range of its own.
double Minimum(const AccessibleWidget& widget) { return widget.spinner ? widget.spinner->minimum() : 0; }
double Maximum(const AccessibleWidget& widget) { return widget.spinner ? widget.spinner->maximum() : 0; }

void MinimumValue(AtkValue* value, GValue* out) { SetDouble(out, Minimum(Of(value))); }
void MaximumValue(AtkValue* value, GValue* out) { SetDouble(out, Maximum(Of(value))); }
void MinimumIncrement(AtkValue*, GValue* out) { SetDouble(out, 1); }

void ValueAndText(AtkValue* value, gdouble* number, gchar** text) {
  const AccessibleWidget& widget = Of(value);
  if (number) *number = ValueOf(widget);
  if (text) *text = g_strdup(FieldOf(widget).Text().c_str());
}

AtkRange* Range(AtkValue* value) {
  const AccessibleWidget& widget = Of(value);
  return atk_range_new(Minimum(widget), Maximum(widget), nullptr);
}

gdouble Increment(AtkValue*) { return 1; }

void SetValue(AtkValue* value, gdouble number) {
  AccessibleWidget& widget = Of(value);
  if (!widget.spinner) return;
  const int wanted = static_cast<int>(std::clamp(number, Minimum(widget), Maximum(widget)));
  FieldOf(widget).SetText(std::to_string(wanted));
  widget.spinner->Step(0);  // the spinner follows the field, as after typing
}

void ValueInit(AtkValueIface* iface) {
  iface->get_current_value = CurrentValue;
  iface->get_maximum_value = MaximumValue;
  iface->get_minimum_value = MinimumValue;
  iface->get_minimum_increment = MinimumIncrement;
  iface->get_value_and_text = ValueAndText;
  iface->get_range = Range;
  iface->get_increment = Increment;
  iface->set_value = SetValue;
}

void WindowInit(AtkWindowIface*) {}

}  // namespace

// The kinds of object, each with the interfaces it has.
struct FrameAccessible : WidgetAccessible {};
struct FrameAccessibleClass : WidgetAccessibleClass {};
struct SpinButtonAccessible : WidgetAccessible {};
struct SpinButtonAccessibleClass : WidgetAccessibleClass {};
struct PushButtonAccessible : WidgetAccessible {};
struct PushButtonAccessibleClass : WidgetAccessibleClass {};

G_DEFINE_TYPE_WITH_CODE(FrameAccessible, frame_accessible, widget_accessible_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_COMPONENT, ComponentInit)
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_WINDOW, WindowInit))
G_DEFINE_TYPE_WITH_CODE(SpinButtonAccessible, spin_button_accessible, widget_accessible_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_COMPONENT, ComponentInit)
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_ACTION, ActionInit)
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_TEXT, TextInit)
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_VALUE, ValueInit))
G_DEFINE_TYPE_WITH_CODE(PushButtonAccessible, push_button_accessible, widget_accessible_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_COMPONENT, ComponentInit)
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_ACTION, ActionInit))

static void frame_accessible_init(FrameAccessible*) {}
static void frame_accessible_class_init(FrameAccessibleClass*) {}
static void spin_button_accessible_init(SpinButtonAccessible*) {}
static void spin_button_accessible_class_init(SpinButtonAccessibleClass*) {}
static void push_button_accessible_init(PushButtonAccessible*) {}
static void push_button_accessible_class_init(PushButtonAccessibleClass*) {}

AtkObject* MakeAccessibleObject(AccessibleWidget* widget, AtkRole role, const std::string& name, AtkObject* parent) {
  GType type = widget_accessible_get_type();
  switch (widget->kind) {
    case AccessibleWidget::Application:
    case AccessibleWidget::Label:
      break;
    case AccessibleWidget::Frame:
    case AccessibleWidget::Alert:
      type = frame_accessible_get_type();
      break;
    case AccessibleWidget::SpinButton:
      type = spin_button_accessible_get_type();
      break;
    case AccessibleWidget::PushButton:
    case AccessibleWidget::ToggleButton:
      type = push_button_accessible_get_type();
      break;
  }
  auto* made = static_cast<WidgetAccessible*>(g_object_new(type, nullptr));
  made->widget = widget;
  AtkObject* object = ATK_OBJECT(made);
  atk_object_initialize(object, nullptr);
  atk_object_set_role(object, role);
  atk_object_set_name(object, name.c_str());
  if (parent) {
    atk_object_set_parent(object, parent);
    AccessibleWidget& parent_widget = Of(parent);
    widget->index_in_parent = static_cast<int>(parent_widget.children.size());
    parent_widget.children.push_back(object);
  }
  return object;
}

AccessibleWidget& WidgetOf(AtkObject* object) { return Of(object); }

namespace {

bool TellActivation(AtkObject* object, AccessibleWidget& window, bool active) {
  if (active == window.told.active) return false;
  window.told.active = active;
  atk_object_notify_state_change(object, ATK_STATE_ACTIVE, active);
  g_signal_emit_by_name(object, active ? "activate" : "deactivate");
  return true;
}

// The widget's state as it is now, in what the bus is told of it.
AccessibleWidget::State StateNow(const AccessibleWidget& widget) {
  AccessibleWidget::State now = widget.told;
  if (!widget.widget || widget.kind == AccessibleWidget::Label) return now;
  if (IsWindow(widget)) {
    now.active = WindowActive(widget);
    return now;
  }
  now.enabled = widget.widget->active_r();
  if (widget.kind == AccessibleWidget::ToggleButton) now.pressed = IsPressed(widget);
  if (widget.kind == AccessibleWidget::SpinButton) now.text = FieldOf(widget).Text();
  now.focused = IsFocused(widget);
  return now;
}

}  // namespace

bool HasChanges(AtkObject* object) {
  const AccessibleWidget& widget = Of(object);
  return !(StateNow(widget) == widget.told);
}

bool TellChanges(AtkObject* object) {
  AccessibleWidget& widget = Of(object);
  const AccessibleWidget::State now = StateNow(widget);
  if (now == widget.told) return false;
  if (IsWindow(widget)) return TellActivation(object, widget, now.active);
  auto& told = widget.told;
  if (now.enabled != told.enabled) {
    told.enabled = now.enabled;
    atk_object_notify_state_change(object, ATK_STATE_ENABLED, now.enabled);
    atk_object_notify_state_change(object, ATK_STATE_SENSITIVE, now.enabled);
  }
  if (now.pressed != told.pressed) {
    told.pressed = now.pressed;
    atk_object_notify_state_change(object, ATK_STATE_CHECKED, now.pressed);
  }
  if (now.text != told.text) {
    const std::string old = told.text;
    told.text = now.text;
    g_signal_emit_by_name(object, "text-remove", 0, static_cast<gint>(g_utf8_strlen(old.c_str(), -1)), old.c_str());
    g_signal_emit_by_name(object, "text-insert", 0, static_cast<gint>(g_utf8_strlen(now.text.c_str(), -1)),
                          now.text.c_str());
    // A new number as GTK's spin buttons tell it (a change of the object's
    // "accessible-value"), which is what screen readers announce, and as
    // AtkValue's own signal; a text that is no number has no value to
    // announce (the keys typed are heard).
    if (ShowsNumber(widget)) {
      g_object_notify(G_OBJECT(object), "accessible-value");
      g_signal_emit_by_name(object, "value-changed", ValueOf(widget), now.text.c_str());
    }
  }
  // The focus last: a screen reader presents the focused control as it is
  // now, its new state included.
  if (now.focused != told.focused) {
    told.focused = now.focused;
    atk_object_notify_state_change(object, ATK_STATE_FOCUSED, now.focused);
  }
  return true;
}

void ForgetToldActivationAndFocus(AtkObject* object) {
  AccessibleWidget& widget = Of(object);
  widget.told.active = false;
  widget.told.focused = false;
}

void TellGone(AtkObject* object) {
  AccessibleWidget& widget = Of(object);
  if (IsWindow(widget)) TellActivation(object, widget, false);
  widget.widget = nullptr;
  atk_object_notify_state_change(object, ATK_STATE_DEFUNCT, TRUE);
  if (IsWindow(widget)) g_signal_emit_by_name(object, "destroy");
}
