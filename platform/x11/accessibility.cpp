// ATK objects for the main window and its controls, the toolkit's part of
// ATK (its root, name and global event listeners, which GTK would give), and
// GLib's main context run inside FLTK's loop: its descriptors watched with
// Fl::add_fd and its next timeout as an FLTK timeout, so nothing wakes the
// program while nothing happens. The bridge (atk_bridge_adaptor_init) puts
// the objects on the bus and carries the ATK signals there as events.
#include "accessibility.h"

#include "form_descriptions.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/up_down.h"
#include "runtime/exceptions.h"
#include "runtime/form_description.h"
#include "runtime/str_to_int.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/x.H>
#include <atk-bridge.h>
#include <atk/atk.h>
#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <typeinfo>
#include <unistd.h>
#include <vector>

namespace {

// GLib's main context, turned by FLTK's loop.
namespace glib_loop {

std::vector<GPollFD> polled;
std::vector<std::pair<int, int>> watched;  // descriptor, FLTK's events

void Turn();
void Ready(int, void*) { Turn(); }
void Due(void*) { Turn(); }

// Dispatches what is ready, without waiting, then watches what GLib would
// wait for next.
void Turn() {
  GMainContext* context = g_main_context_default();
  if (!g_main_context_acquire(context)) return;
  gint timeout = -1;
  gint count = 0;
  for (int round = 0; round < 16; ++round) {
    gint priority = 0;
    g_main_context_prepare(context, &priority);
    while ((count = g_main_context_query(context, priority, &timeout, polled.data(),
                                         static_cast<gint>(polled.size()))) > static_cast<gint>(polled.size()))
      polled.resize(static_cast<std::size_t>(count));
    g_poll(polled.data(), static_cast<guint>(count), 0);
    if (!g_main_context_check(context, priority, polled.data(), count)) break;
    g_main_context_dispatch(context);
  }
  g_main_context_release(context);

  // What GLib waits for now, watched by FLTK from here on (FLTK's own sets
  // are made anew only when that changes).
  std::vector<std::pair<int, int>> wanted;
  for (gint i = 0; i < count; ++i) {
    const GPollFD& fd = polled[static_cast<std::size_t>(i)];
    const int when = (fd.events & G_IO_IN ? FL_READ : 0) | (fd.events & G_IO_OUT ? FL_WRITE : 0) |
                     (fd.events & G_IO_PRI ? FL_EXCEPT : 0);
    if (when) wanted.emplace_back(fd.fd, when);
  }
  if (wanted != watched) {
    for (const auto& [fd, when] : watched) Fl::remove_fd(fd);
    for (const auto& [fd, when] : wanted) Fl::add_fd(fd, when, Ready);
    watched = std::move(wanted);
  }
  Fl::remove_timeout(Due);
  if (timeout >= 0) Fl::add_timeout(timeout / 1000.0, Due);
}

void Stop() {
  for (const auto& [fd, when] : watched) Fl::remove_fd(fd);
  watched.clear();
  Fl::remove_timeout(Due);
}

}  // namespace glib_loop

// What an ATK object stands for, and what the bus was last told of it.
struct Node {
  enum Kind { Application, Frame, SpinButton, PushButton } kind;
  Fl_Widget* widget = nullptr;   // the window, the field or the button
  TUpDown* spinner = nullptr;    // a spin button's arrows
  std::vector<AtkObject*> children;
  int index_in_parent = -1;
  // As last told.
  bool focused = false, enabled = true, active = false;
  std::string text;
};

struct P1Object {
  AtkObject parent;
  Node* node;
};
struct P1ObjectClass {
  AtkObjectClass parent_class;
};

Node* NodeOf(gpointer object) { return reinterpret_cast<P1Object*>(object)->node; }

// The number a spin button shows: its text's, as the program reads it, or
// where the spinner stands.
double ValueOf(const Node& node) {
  const TEdit* field = static_cast<const TEdit*>(node.widget);
  try {
    return StrToInt(field->Text());
  } catch (const EConvertError&) {
    return node.spinner ? node.spinner->Position() : 0;
  }
}

bool IsFocused(const Node& node) { return node.widget && Fl::focus() == node.widget; }

bool WindowActive(const Node& node) {
  Fl_Widget* focus = Fl::focus();
  return focus && (focus == node.widget || focus->window() == node.widget);
}

// AtkObject

G_DEFINE_TYPE(P1Object, p1_object, ATK_TYPE_OBJECT)

gint ChildCount(AtkObject* object) { return static_cast<gint>(NodeOf(object)->children.size()); }

AtkObject* RefChild(AtkObject* object, gint i) {
  const auto& children = NodeOf(object)->children;
  if (i < 0 || i >= static_cast<gint>(children.size())) return nullptr;
  return ATK_OBJECT(g_object_ref(children[static_cast<std::size_t>(i)]));
}

gint IndexInParent(AtkObject* object) { return NodeOf(object)->index_in_parent; }

AtkStateSet* RefStateSet(AtkObject* object) {
  AtkStateSet* states = ATK_OBJECT_CLASS(p1_object_parent_class)->ref_state_set(object);
  const Node& node = *NodeOf(object);
  if (!node.widget) return states;
  if (node.widget->visible_r()) {
    atk_state_set_add_state(states, ATK_STATE_VISIBLE);
    atk_state_set_add_state(states, ATK_STATE_SHOWING);
  }
  const bool enabled = node.widget->active_r();
  if (enabled) {
    atk_state_set_add_state(states, ATK_STATE_ENABLED);
    atk_state_set_add_state(states, ATK_STATE_SENSITIVE);
  }
  switch (node.kind) {
    case Node::Frame:
      if (WindowActive(node)) atk_state_set_add_state(states, ATK_STATE_ACTIVE);
      break;
    case Node::SpinButton:
      atk_state_set_add_state(states, ATK_STATE_SINGLE_LINE);
      if (enabled) atk_state_set_add_state(states, ATK_STATE_EDITABLE);
      [[fallthrough]];
    case Node::PushButton:
      if (enabled) atk_state_set_add_state(states, ATK_STATE_FOCUSABLE);
      if (IsFocused(node)) atk_state_set_add_state(states, ATK_STATE_FOCUSED);
      break;
    case Node::Application:
      break;
  }
  return states;
}

void p1_object_init(P1Object*) {}

void p1_object_class_init(P1ObjectClass* klass) {
  AtkObjectClass* object = ATK_OBJECT_CLASS(klass);
  object->get_n_children = ChildCount;
  object->ref_child = RefChild;
  object->get_index_in_parent = IndexInParent;
  object->ref_state_set = RefStateSet;
}

// AtkComponent: where the window and the controls stand on the screen.

void Extents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height, AtkCoordType coordinates) {
  const Node& node = *NodeOf(component);
  Fl_Widget* widget = node.widget;
  Fl_Window* window = widget->as_window() ? widget->as_window() : widget->window();
  int left = widget->as_window() ? 0 : widget->x(), top = widget->as_window() ? 0 : widget->y();
  if (coordinates == ATK_XY_SCREEN && window) {
    left += window->x_root();
    top += window->y_root();
  }
  int right_edge = widget->w();
  if (node.spinner) right_edge = node.spinner->x() + node.spinner->w() - widget->x();  // the arrows are the button's too
  *x = left;
  *y = top;
  *width = right_edge;
  *height = widget->h();
}

gboolean GrabFocus(AtkComponent* component) {
  Fl_Widget* widget = NodeOf(component)->widget;
  return widget && !widget->as_window() && widget->take_focus() ? TRUE : FALSE;
}

void ComponentInit(AtkComponentIface* iface) {
  iface->get_extents = Extents;
  iface->grab_focus = GrabFocus;
}

// AtkAction: a button's click, a spin button's steps. Each runs once the
// bus's request has been answered, as the user's own click would.

struct Deferred {
  Node* node;
  int action;
};

void RunAction(void* data) {
  std::unique_ptr<Deferred> deferred(static_cast<Deferred*>(data));
  Node& node = *deferred->node;
  if (node.kind == Node::PushButton) {
    if (node.widget->active_r()) node.widget->do_callback();
  } else if (node.spinner) {
    node.spinner->Step(deferred->action == 0 ? +1 : -1);
  }
}

gint ActionCount(AtkAction* action) { return NodeOf(action)->kind == Node::SpinButton ? 2 : 1; }

const gchar* ActionName(AtkAction* action, gint i) {
  if (NodeOf(action)->kind == Node::SpinButton) return i == 0 ? "increment" : i == 1 ? "decrement" : nullptr;
  return i == 0 ? "click" : nullptr;
}

gboolean DoAction(AtkAction* action, gint i) {
  if (i < 0 || i >= ActionCount(action)) return FALSE;
  Fl::add_timeout(0, RunAction, new Deferred{NodeOf(action), i});
  return TRUE;
}

void ActionInit(AtkActionIface* iface) {
  iface->get_n_actions = ActionCount;
  iface->get_name = ActionName;
  iface->do_action = DoAction;
}

// AtkText: the spin button's text.

const std::string& TextOf(AtkText* text) {
  Node& node = *NodeOf(text);
  node.text = static_cast<TEdit*>(node.widget)->Text();
  return node.text;
}

gchar* GetText(AtkText* text, gint start, gint end) {
  const std::string& whole = TextOf(text);
  const glong length = g_utf8_strlen(whole.c_str(), -1);
  if (end < 0 || end > length) end = static_cast<gint>(length);
  start = std::clamp<gint>(start, 0, end);
  return g_utf8_substring(whole.c_str(), start, end);
}

gint CharacterCount(AtkText* text) { return static_cast<gint>(g_utf8_strlen(TextOf(text).c_str(), -1)); }

gint CaretOffset(AtkText* text) {
  const std::string& whole = TextOf(text);
  const auto* field = static_cast<TEdit*>(NodeOf(text)->widget);
  const int position = std::clamp(field->position(), 0, static_cast<int>(whole.size()));
  return static_cast<gint>(g_utf8_pointer_to_offset(whole.c_str(), whole.c_str() + position));
}

gunichar CharacterAt(AtkText* text, gint offset) {
  const std::string& whole = TextOf(text);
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

void CurrentValue(AtkValue* value, GValue* out) { SetDouble(out, ValueOf(*NodeOf(value))); }
void MinimumValue(AtkValue* value, GValue* out) { SetDouble(out, NodeOf(value)->spinner->minimum()); }
void MaximumValue(AtkValue* value, GValue* out) { SetDouble(out, NodeOf(value)->spinner->maximum()); }
void MinimumIncrement(AtkValue*, GValue* out) { SetDouble(out, 1); }

void ValueAndText(AtkValue* value, gdouble* number, gchar** text) {
  const Node& node = *NodeOf(value);
  if (number) *number = ValueOf(node);
  if (text) *text = g_strdup(static_cast<TEdit*>(node.widget)->Text().c_str());
}

AtkRange* Range(AtkValue* value) {
  const TUpDown& spinner = *NodeOf(value)->spinner;
  return atk_range_new(spinner.minimum(), spinner.maximum(), nullptr);
}

gdouble Increment(AtkValue*) { return 1; }

void SetValue(AtkValue* value, gdouble number) {
  Node& node = *NodeOf(value);
  const int wanted = static_cast<int>(std::clamp(number, node.spinner->minimum(), node.spinner->maximum()));
  static_cast<TEdit*>(node.widget)->SetText(std::to_string(wanted));
  node.spinner->Step(0);  // the spinner follows the field, as after typing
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
struct P1Frame : P1Object {};
struct P1FrameClass : P1ObjectClass {};
struct P1SpinButton : P1Object {};
struct P1SpinButtonClass : P1ObjectClass {};
struct P1PushButton : P1Object {};
struct P1PushButtonClass : P1ObjectClass {};

G_DEFINE_TYPE_WITH_CODE(P1Frame, p1_frame, p1_object_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_COMPONENT, ComponentInit)
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_WINDOW, WindowInit))
G_DEFINE_TYPE_WITH_CODE(P1SpinButton, p1_spin_button, p1_object_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_COMPONENT, ComponentInit)
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_ACTION, ActionInit)
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_TEXT, TextInit)
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_VALUE, ValueInit))
G_DEFINE_TYPE_WITH_CODE(P1PushButton, p1_push_button, p1_object_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_COMPONENT, ComponentInit)
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_ACTION, ActionInit))

static void p1_frame_init(P1Frame*) {}
static void p1_frame_class_init(P1FrameClass*) {}
static void p1_spin_button_init(P1SpinButton*) {}
static void p1_spin_button_class_init(P1SpinButtonClass*) {}
static void p1_push_button_init(P1PushButton*) {}
static void p1_push_button_class_init(P1PushButtonClass*) {}

namespace {

// What this program gives ATK as its toolkit.
struct Toolkit {
  std::vector<std::unique_ptr<Node>> nodes;
  AtkObject* root = nullptr;
  AtkObject* frame = nullptr;
  std::vector<AtkObject*> objects;  // the controls'
  std::map<guint, std::pair<guint, gulong>> listeners;  // id -> signal, emission hook
  guint next_listener = 1;
  bool running = false;
};

Toolkit& TheToolkit() {
  static Toolkit toolkit;
  return toolkit;
}

AtkObject* Root() { return TheToolkit().root; }
const gchar* ToolkitName() { return "FLTK"; }
const gchar* ToolkitVersion() { return "1.3"; }

// An event type the bridge listens for, "Toolkit:AtkObject:state-change" or
// "window:activate", as an emission hook on that type's signal.
guint AddGlobalEventListener(GSignalEmissionHook listener, const gchar* event_type) {
  gchar** parts = g_strsplit(event_type, ":", 3);
  const guint count = g_strv_length(parts);
  std::string type_name, signal;
  if (count == 3) {
    type_name = parts[1];
    signal = parts[2];
  } else if (count == 2 && g_strcmp0(parts[0], "window") == 0) {
    type_name = "AtkWindow";
    signal = parts[1];
  }
  g_strfreev(parts);
  const GType type = type_name.empty() ? 0 : g_type_from_name(type_name.c_str());
  if (!type) return 0;
  // An interface's signals exist once its default vtable does.
  const gpointer held = G_TYPE_IS_INTERFACE(type) ? g_type_default_interface_ref(type) : g_type_class_ref(type);
  const guint signal_id = g_signal_lookup(signal.c_str(), type);
  if (!signal_id) {
    if (G_TYPE_IS_INTERFACE(type)) g_type_default_interface_unref(held);
    else g_type_class_unref(held);
    return 0;
  }
  Toolkit& toolkit = TheToolkit();
  const gulong hook = g_signal_add_emission_hook(signal_id, 0, listener, g_strdup(event_type), g_free);
  const guint id = toolkit.next_listener++;
  toolkit.listeners[id] = {signal_id, hook};
  return id;
}

void RemoveGlobalEventListener(guint id) {
  Toolkit& toolkit = TheToolkit();
  const auto found = toolkit.listeners.find(id);
  if (found == toolkit.listeners.end()) return;
  g_signal_remove_emission_hook(found->second.first, found->second.second);
  toolkit.listeners.erase(found);
}

AtkObject* MakeObject(GType type, Node* node, AtkRole role, const std::string& name, AtkObject* parent) {
  auto* object = static_cast<P1Object*>(g_object_new(type, nullptr));
  object->node = node;
  AtkObject* atk = ATK_OBJECT(object);
  atk_object_initialize(atk, nullptr);
  atk_object_set_role(atk, role);
  atk_object_set_name(atk, name.c_str());
  if (parent) {
    atk_object_set_parent(atk, parent);
    Node& parent_node = *NodeOf(parent);
    node->index_in_parent = static_cast<int>(parent_node.children.size());
    parent_node.children.push_back(atk);
  }
  return atk;
}

// The form class's name, which its description is registered under.
std::string ClassName(const TForm& form) {
  int status = 0;
  char* name = abi::__cxa_demangle(typeid(form).name(), nullptr, nullptr, &status);
  std::string class_name = status == 0 && name ? name : "";
  std::free(name);
  return class_name;
}

// Each control's accessible name from the form's description, in the order
// of its components (as the Fluid form makes its widgets); none without one.
std::vector<std::optional<std::string>> DescribedNames(const TForm& form) {
  std::vector<std::optional<std::string>> names;
  const std::string* text = FormDescriptionOf(ClassName(form));
  if (!text) return names;
  for (const FormObject& object : ParseFormDescription(*text).components) {
    if (object.class_name == "TTimer") continue;
    names.push_back(object.Has("AccessibleName") ? std::optional(object.Text("AccessibleName")) : std::nullopt);
  }
  return names;
}

// Tells the bus what changed of the object since it was last told; whether
// anything had.
bool Tell(AtkObject* object, Node& node) {
  bool told = false;
  if (node.kind == Node::Frame) {
    const bool active = WindowActive(node);
    if (active != node.active) {
      node.active = active;
      atk_object_notify_state_change(object, ATK_STATE_ACTIVE, active);
      g_signal_emit_by_name(object, active ? "activate" : "deactivate");
      told = true;
    }
    return told;
  }
  const bool enabled = node.widget->active_r();
  if (enabled != node.enabled) {
    node.enabled = enabled;
    atk_object_notify_state_change(object, ATK_STATE_ENABLED, enabled);
    atk_object_notify_state_change(object, ATK_STATE_SENSITIVE, enabled);
    told = true;
  }
  const bool focused = IsFocused(node);
  if (focused != node.focused) {
    node.focused = focused;
    atk_object_notify_state_change(object, ATK_STATE_FOCUSED, focused);
    told = true;
  }
  if (node.kind == Node::SpinButton) {
    const std::string text = static_cast<TEdit*>(node.widget)->Text();
    if (text != node.text) {
      const std::string old = node.text;
      node.text = text;
      g_signal_emit_by_name(object, "text-remove", 0, static_cast<gint>(g_utf8_strlen(old.c_str(), -1)), old.c_str());
      g_signal_emit_by_name(object, "text-insert", 0, static_cast<gint>(g_utf8_strlen(text.c_str(), -1)),
                            text.c_str());
      g_signal_emit_by_name(object, "value-changed", ValueOf(node), text.c_str());
      told = true;
    }
  }
  return told;
}

// Whether an accessibility bus may be there to find, where the bridge would
// look for one: the X server's AT_SPI_BUS property, or a session bus (named
// in the environment, or the user's own in XDG_RUNTIME_DIR) that knows it.
// Without any, the bridge is not started: it would only open a connection
// of its own to the X server to find nothing.
bool ABusMayBeFound() {
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return true;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"))
    if (access((std::string(runtime) + "/bus").c_str(), F_OK) == 0) return true;
  if (!fl_display) return false;
  const Atom property = XInternAtom(fl_display, "AT_SPI_BUS", True);  // None unless some client made it
  if (property == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  const bool found = XGetWindowProperty(fl_display, RootWindow(fl_display, fl_screen), property, 0, 1024, False,
                                        AnyPropertyType, &type, &format, &items, &after, &data) == Success &&
                     items > 0;
  if (data) XFree(data);
  return found;
}

}  // namespace

bool StartAccessibility(TForm& form, const std::string& title) {
  if (!ABusMayBeFound()) return false;
  Toolkit& toolkit = TheToolkit();
  AtkUtilClass* util = ATK_UTIL_CLASS(g_type_class_ref(ATK_TYPE_UTIL));
  util->get_root = Root;
  util->get_toolkit_name = ToolkitName;
  util->get_toolkit_version = ToolkitVersion;
  util->add_global_event_listener = AddGlobalEventListener;
  util->remove_global_event_listener = RemoveGlobalEventListener;

  auto node = [&toolkit](Node::Kind kind, Fl_Widget* widget) {
    toolkit.nodes.push_back(std::make_unique<Node>());
    toolkit.nodes.back()->kind = kind;
    toolkit.nodes.back()->widget = widget;
    return toolkit.nodes.back().get();
  };
  toolkit.root = MakeObject(p1_object_get_type(), node(Node::Application, nullptr), ATK_ROLE_APPLICATION, title,
                            nullptr);
  toolkit.frame = MakeObject(p1_frame_get_type(), node(Node::Frame, &form), ATK_ROLE_FRAME, title, toolkit.root);
  const auto names = DescribedNames(form);
  for (int i = 0; i < form.children(); ++i) {
    Fl_Widget* widget = form.child(i);
    const std::string* described = i < static_cast<int>(names.size()) && names[static_cast<std::size_t>(i)]
                                       ? &*names[static_cast<std::size_t>(i)]
                                       : nullptr;
    if (auto* field = dynamic_cast<TEdit*>(widget)) {
      Node* spin = node(Node::SpinButton, field);
      for (int j = 0; j < form.children(); ++j)
        if (auto* spinner = dynamic_cast<TUpDown*>(form.child(j)); spinner && spinner->Associated() == field)
          spin->spinner = spinner;
      spin->text = field->Text();
      spin->enabled = field->active_r();
      toolkit.objects.push_back(MakeObject(spin->spinner ? p1_spin_button_get_type() : p1_push_button_get_type(),
                                           spin, spin->spinner ? ATK_ROLE_SPIN_BUTTON : ATK_ROLE_ENTRY,
                                           described ? *described : "", toolkit.frame));
    } else if (dynamic_cast<Fl_Button*>(widget)) {
      Node* button = node(Node::PushButton, widget);
      button->enabled = widget->active_r();
      toolkit.objects.push_back(MakeObject(p1_push_button_get_type(), button, ATK_ROLE_PUSH_BUTTON,
                                           described ? *described : (widget->label() ? widget->label() : ""),
                                           toolkit.frame));
    }
  }
  // Without a bus to speak to, the program goes on as it would without it.
  if (atk_bridge_adaptor_init(nullptr, nullptr) != 0) {
    toolkit.running = false;
    return false;
  }
  toolkit.running = true;
  glib_loop::Turn();
  return true;
}

void AccessibilityCatchUp() {
  Toolkit& toolkit = TheToolkit();
  if (!toolkit.running) return;
  bool told = Tell(toolkit.frame, *NodeOf(toolkit.frame));
  for (AtkObject* object : toolkit.objects) told |= Tell(object, *NodeOf(object));
  // What was told goes out through GLib's loop now; a tick that changed
  // nothing costs no turn of it.
  if (told) glib_loop::Turn();
}

void StopAccessibility() {
  Toolkit& toolkit = TheToolkit();
  if (!toolkit.running) return;
  toolkit.running = false;
  atk_bridge_adaptor_cleanup();
  glib_loop::Stop();
}
