// Each kind of object is a GObject type with the ATK interfaces it has:
// every one derives from WidgetAccessible (children, index, states), and
// adds AtkComponent (where it stands), AtkAction, AtkText and AtkValue as
// its kind calls for.
#include "accessible_objects.h"

#include "platform/edit.h"
#include "platform/up_down.h"
#include "text_model.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// What GObject allocates for each accessible object. The AtkObject has to come first, as GObject
// and ATK treat a pointer to the whole as a pointer to the parent. The record behind widget
// belongs to the object and is deleted in Finalize; the FLTK widget that the record points to does
// not.
struct WidgetAccessible {
  AtkObject parent;
  AccessibleWidget* widget;
};
// The class structure follows the same rule: the parent's class comes first, so that its table of
// functions can be overridden in place.
struct WidgetAccessibleClass {
  AtkObjectClass parent_class;
};

// Takes an object or any of its ATK interfaces, which in GObject are the same instance pointer.
// The record must already be attached, which MakeAccessibleObject does right after creating the
// object.
AccessibleWidget& Of(gpointer object) { return *reinterpret_cast<WidgetAccessible*>(object)->widget; }

// AtkObject

G_DEFINE_TYPE(WidgetAccessible, widget_accessible, ATK_TYPE_OBJECT)

gint ChildCount(AtkObject* object) { return static_cast<gint>(Of(object).children.size()); }

// Hands the caller a reference of its own to release; an index out of range gives null.
AtkObject* RefChild(AtkObject* object, gint i) {
  const auto& children = Of(object).children;
  if (i < 0 || i >= static_cast<gint>(children.size())) return nullptr;
  return ATK_OBJECT(g_object_ref(children[static_cast<std::size_t>(i)]));
}

gint IndexInParent(AtkObject* object) { return Of(object).index_in_parent; }

// Works the states out afresh from the widget at each call, on top of those ATK's base class
// reports, so the answer does not wait for TellChanges.
AtkStateSet* RefStateSet(AtkObject* object) {
  AtkStateSet* states = ATK_OBJECT_CLASS(widget_accessible_parent_class)->ref_state_set(object);
  const AccessibleWidget& widget = Of(object);
  // The application is made without a widget and is merely stateless here. Any other kind has lost
  // its widget through TellGone, and is defunct.
  if (!widget.widget) {
    if (widget.kind != AccessibleWidget::Application) atk_state_set_add_state(states, ATK_STATE_DEFUNCT);
    return states;
  }
  if (widget.widget->visible_r()) {
    atk_state_set_add_state(states, ATK_STATE_VISIBLE);
    atk_state_set_add_state(states, ATK_STATE_SHOWING);
  }
  const bool enabled = IsEnabled(widget);
  if (enabled) {
    atk_state_set_add_state(states, ATK_STATE_ENABLED);
    atk_state_set_add_state(states, ATK_STATE_SENSITIVE);
  }
  // The cases fall through to share states: an alert is a modal frame, and a spin button takes
  // focus as the buttons do.
  switch (widget.kind) {
    case AccessibleWidget::Alert:
      atk_state_set_add_state(states, ATK_STATE_MODAL);
      [[fallthrough]];
    case AccessibleWidget::Frame:
      if (WindowActive(widget)) atk_state_set_add_state(states, ATK_STATE_ACTIVE);
      break;
    case AccessibleWidget::SpinButton:
      atk_state_set_add_state(states, ATK_STATE_SINGLE_LINE);
      if (FieldOf(widget).active_r()) atk_state_set_add_state(states, ATK_STATE_EDITABLE);
      [[fallthrough]];
    case AccessibleWidget::ToggleButton:
    case AccessibleWidget::PushButton:
      // Spin buttons and push buttons reach this line too, so the kind is asked again before a
      // pressed state is looked for.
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

// The returned pointer belongs to the record and stays good while the object lives and its locale
// is unchanged. An empty locale falls back to ATK's own answer.
const gchar* Locale(AtkObject* object) {
  const AccessibleWidget& widget = Of(object);
  if (!widget.locale.empty()) return widget.locale.c_str();
  return ATK_OBJECT_CLASS(widget_accessible_parent_class)->get_object_locale(object);
}

// Runs when the last reference goes. The record is deleted first, because the parent's finalize
// has to come last.
void Finalize(GObject* object) {
  delete reinterpret_cast<WidgetAccessible*>(object)->widget;
  G_OBJECT_CLASS(widget_accessible_parent_class)->finalize(object);
}

void widget_accessible_init(WidgetAccessible*) {}

// The derived types inherit these functions, so children, index, states and locale work alike for
// every kind.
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
  // FLTK places a control relative to its window, so a window's own corner counts as 0, 0 and the
  // window's place on the screen is added only when screen coordinates are asked for.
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

// Windows refuse here; for a control the answer is whether FLTK let it take the focus.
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

// The FLTK timeout that DoAction sets. It owns the request and the reference in it, and gives up
// both on every way out. Release keeps its own copy of the object pointer, so it does not depend
// on the request still being there.
void RunAction(void* data) {
  std::unique_ptr<RequestedAction> requested(static_cast<RequestedAction*>(data));
  AccessibleWidget& widget = Of(requested->object);
  struct Release {
    AtkObject* object;
    ~Release() { g_object_unref(object); }
  } release{requested->object};
  // The widget may have gone between the request and this call; the held reference keeps only the
  // accessible object alive.
  if (!widget.widget) return;
  const AccessibleAction::Kind kind = widget.actions[static_cast<std::size_t>(requested->action)].kind;
  if (kind == AccessibleAction::Kind::Press) {
    // Whether the button is enabled is asked now, not when the request came, so one greyed in
    // between is not clicked.
    if (widget.widget->active_r()) widget.widget->do_callback();
  } else if (widget.spinner) {
    widget.spinner->Step(kind == AccessibleAction::Kind::Increment ? +1 : -1);
  }
}

gint ActionCount(AtkAction* action) { return static_cast<gint>(Of(action).actions.size()); }

// The names ATK gives these actions.
const gchar* ActionName(AtkAction* action, gint i) {
  const auto& actions = Of(action).actions;
  if (i < 0 || i >= static_cast<gint>(actions.size())) return nullptr;
  switch (actions[static_cast<std::size_t>(i)].kind) {
    case AccessibleAction::Kind::Press: return "click";
    case AccessibleAction::Kind::Increment: return "increment";
    case AccessibleAction::Kind::Decrement: return "decrement";
  }
  return nullptr;
}

// TRUE means that the action is queued, not that it has run. The index is checked here, and
// RunAction then uses it unchecked, so an object's actions must not shrink meanwhile.
gboolean DoAction(AtkAction* action, gint i) {
  if (i < 0 || i >= ActionCount(action)) return FALSE;
  // The added reference keeps the object until RunAction drops it, even if the bus lets go of it
  // first.
  Fl::add_timeout(0, RunAction, new RequestedAction{ATK_OBJECT(g_object_ref(action)), i});
  return TRUE;
}

void ActionInit(AtkActionIface* iface) {
  iface->get_n_actions = ActionCount;
  iface->get_name = ActionName;
  iface->do_action = DoAction;
}

// AtkText: the spin button's text, its caret and its selection, in
// characters (FLTK counts bytes). The strings handed out are copies.

std::string TextOf(AtkText* text) { return FieldOf(Of(text)).Text(); }

gchar* Copy(const std::string& text) { return g_strdup(text.c_str()); }

gchar* GetText(AtkText* text, gint start, gint end) { return Copy(Substring(TextOf(text), start, end)); }

gint CharacterCount(AtkText* text) { return Length(TextOf(text)); }

// The caret is a byte position in FLTK and a character offset in ATK: in "Старт", whose letters
// take two bytes each, byte 4 is character 2.
gint CaretOffset(AtkText* text) { return CharacterOffset(TextOf(text), FieldOf(Of(text)).position()); }

gboolean SetCaretOffset(AtkText* text, gint offset) {
  TEdit& field = FieldOf(Of(text));
  const int byte = ByteOffset(field.Text(), offset);
  // Given one position, FLTK moves the selection's mark along with the caret, so moving the caret
  // also drops a selection.
  field.position(byte);
  return TRUE;
}

// The leading :: reaches the text model's function, which this one of the same name would
// otherwise hide.
gunichar CharacterAt(AtkText* text, gint offset) { return ::CharacterAt(TextOf(text), offset); }

// A sentence, a line, a paragraph: the whole one-line text.
TextPiece PieceOf(AtkTextGranularity granularity) {
  switch (granularity) {
    case ATK_TEXT_GRANULARITY_CHAR:
      return TextPiece::Character;
    case ATK_TEXT_GRANULARITY_WORD:
      return TextPiece::Word;
    default:
      return TextPiece::Line;
  }
}

gchar* StringAt(AtkText* text, gint offset, AtkTextGranularity granularity, gint* start, gint* end) {
  // The piece is found and cut out in one copy of the text, so the offsets reported match the
  // string returned.
  const std::string whole = TextOf(text);
  const auto [from, to] = PieceAt(whole, offset, PieceOf(granularity));
  *start = from;
  *end = to;
  return Copy(Substring(whole, from, to));
}

// Turns the boundaries of ATK's older text call into granularities. Word start and word end give
// the same whole word, and anything beyond a word gives the line.
AtkTextGranularity GranularityOf(AtkTextBoundary boundary) {
  switch (boundary) {
    case ATK_TEXT_BOUNDARY_CHAR:
      return ATK_TEXT_GRANULARITY_CHAR;
    case ATK_TEXT_BOUNDARY_WORD_START:
    case ATK_TEXT_BOUNDARY_WORD_END:
      return ATK_TEXT_GRANULARITY_WORD;
    default:
      return ATK_TEXT_GRANULARITY_LINE;
  }
}

gchar* TextAt(AtkText* text, gint offset, AtkTextBoundary boundary, gint* start, gint* end) {
  return StringAt(text, offset, GranularityOf(boundary), start, end);
}

// The field has one selection at most; equal ends mean that nothing is selected.
gint SelectionCount(AtkText* text) {
  const auto [start, end] = SelectionOf(Of(text));
  return start == end ? 0 : 1;
}

gchar* GetSelection(AtkText* text, gint number, gint* start, gint* end) {
  const auto [from, to] = SelectionOf(Of(text));
  // With no such selection both offsets are still set, to 0, so the caller does not read leftover
  // values.
  if (number != 0 || from == to) {
    *start = *end = 0;
    return nullptr;
  }
  *start = from;
  *end = to;
  return Copy(Substring(TextOf(text), from, to));
}

gboolean SetSelection(AtkText* text, gint number, gint start, gint end) {
  if (number != 0) return FALSE;
  TEdit& field = FieldOf(Of(text));
  const std::string whole = field.Text();
  // The first argument is the caret and the second the mark, so the caret ends up at the end of
  // the selection.
  field.position(ByteOffset(whole, end), ByteOffset(whole, start));
  return TRUE;
}

// Refuses while something is selected, since a second selection would replace the first.
gboolean AddSelection(AtkText* text, gint start, gint end) {
  return SelectionCount(text) == 0 && SetSelection(text, 0, start, end);
}

gboolean RemoveSelection(AtkText* text, gint number) {
  if (number != 0 || SelectionCount(text) == 0) return FALSE;
  TEdit& field = FieldOf(Of(text));
  // Setting the caret to where it already is brings the mark to it, which clears the selection
  // without moving the caret.
  field.position(field.position());
  return TRUE;
}

void TextInit(AtkTextIface* iface) {
  iface->get_text = GetText;
  iface->get_character_count = CharacterCount;
  iface->get_caret_offset = CaretOffset;
  iface->set_caret_offset = SetCaretOffset;
  iface->get_character_at_offset = CharacterAt;
  iface->get_string_at_offset = StringAt;
  iface->get_text_at_offset = TextAt;
  iface->get_n_selections = SelectionCount;
  iface->get_selection = GetSelection;
  iface->set_selection = SetSelection;
  iface->add_selection = AddSelection;
  iface->remove_selection = RemoveSelection;
}

// AtkValue: the spin button's number within the spinner's range.

void SetDouble(GValue* value, double number) {
  // g_value_init needs a zeroed value that holds no type yet.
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

// Either result may be left out by passing null; the text is a copy for the caller to free.
void ValueAndText(AtkValue* value, gdouble* number, gchar** text) {
  const AccessibleWidget& widget = Of(value);
  if (number) *number = ValueOf(widget);
  if (text) *text = g_strdup(ValueTextOf(widget).c_str());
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

// The value's text as an attribute too, where screen readers look for it
// (Orca reads it before the number): for a text that is no count, no number
// is told.
AtkAttributeSet* SpinButtonAttributes(AtkObject* object) {
  // The attribute and its strings come from GLib's allocator, since the caller takes over the list
  // and frees it with GLib.
  auto* attribute = static_cast<AtkAttribute*>(g_malloc(sizeof(AtkAttribute)));
  attribute->name = g_strdup("valuetext");
  attribute->value = g_strdup(ValueTextOf(Of(object)).c_str());
  return g_slist_prepend(nullptr, attribute);
}

// Fills in both the older GValue calls and the newer range calls; they share the same helpers, so
// either way gives the same numbers.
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

// AtkWindow has no functions to fill in. Implementing it gives the type the window signals, such
// as "activate" and "destroy", that accessible_changes.cpp emits.
void WindowInit(AtkWindowIface*) {}

}  // namespace

// The kinds of object, each with the interfaces it has.
struct FrameAccessible : WidgetAccessible {};
struct FrameAccessibleClass : WidgetAccessibleClass {};
struct SpinButtonAccessible : WidgetAccessible {};
struct SpinButtonAccessibleClass : WidgetAccessibleClass {};
struct PushButtonAccessible : WidgetAccessible {};
struct PushButtonAccessibleClass : WidgetAccessibleClass {};

// These macros define the get_type functions and register the interfaces. The frame's type serves
// alerts as well, and the push button's serves toggle buttons.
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
// Only spin buttons carry the "valuetext" attribute; the other kinds keep ATK's own attributes.
static void spin_button_accessible_class_init(SpinButtonAccessibleClass* klass) {
  ATK_OBJECT_CLASS(klass)->get_attributes = SpinButtonAttributes;
}
static void push_button_accessible_init(PushButtonAccessible*) {}
static void push_button_accessible_class_init(PushButtonAccessibleClass*) {}

// Makes the object for a record and takes the record over. The caller holds the one reference
// returned; the parent lists the child without a reference, so a child must leave that list before
// it is released, as closing an alert does.
AtkObject* MakeAccessibleObject(AccessibleWidget* widget, AtkRole role, const std::string& name, AtkObject* parent) {
  // The application and labels keep the base type, with none of the interfaces added here.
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
  // The bus is told of changes from here on; focus and activation are
  // told as they come.
  widget->told = StateNow(*widget);
  // Left as false so that a window already active, or a control already focused, still differs
  // from what was told, and the next TellChanges reports it.
  widget->told.focused = widget->told.active = false;
  auto* made = static_cast<WidgetAccessible*>(g_object_new(type, nullptr));
  // The record is attached before anything else is done with the object, because every function
  // above reaches its data through it.
  made->widget = widget;
  AtkObject* object = ATK_OBJECT(made);
  atk_object_initialize(object, nullptr);
  atk_object_set_role(object, role);
  atk_object_set_name(object, name.c_str());
  if (parent) {
    atk_object_set_parent(object, parent);
    AccessibleWidget& parent_widget = Of(parent);
    // The index is the count before the child is added: the third child gets 2.
    widget->index_in_parent = static_cast<int>(parent_widget.children.size());
    parent_widget.children.push_back(object);
  }
  return object;
}

AccessibleWidget& WidgetOf(AtkObject* object) { return Of(object); }
