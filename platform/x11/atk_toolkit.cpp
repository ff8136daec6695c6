// This program as ATK's toolkit: the root object and the key and event
// listeners the AT-SPI bridge asks a toolkit for.
#include "atk_toolkit.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <map>
#include <string>
#include <utility>

namespace {

AtkObject* root_object = nullptr;
std::map<guint, std::pair<guint, gulong>> event_listeners;  // id -> signal, emission hook
guint next_listener = 1;
bool listeners_arrived = false;

AtkObject* Root() { return root_object; }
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
  if (event_listeners.empty()) listeners_arrived = true;
  const gulong hook = g_signal_add_emission_hook(signal_id, 0, listener, g_strdup(event_type), g_free);
  const guint id = next_listener++;
  event_listeners[id] = {signal_id, hook};
  return id;
}

void RemoveGlobalEventListener(guint id) {
  const auto found = event_listeners.find(id);
  if (found == event_listeners.end()) return;
  g_signal_remove_emission_hook(found->second.first, found->second.second);
  event_listeners.erase(found);
}

std::map<guint, std::pair<AtkKeySnoopFunc, gpointer>> key_listeners;

guint AddKeyEventListener(AtkKeySnoopFunc listener, gpointer data) {
  const guint id = next_listener++;
  key_listeners[id] = {listener, data};
  return id;
}

void RemoveKeyEventListener(guint id) { key_listeners.erase(id); }

// The character a key gives, in UTF-8, for the keysyms that name one
// directly (Latin-1's, and those made from a code point); empty for others.
std::string CharacterOf(KeySym keysym) {
  gunichar character = 0;
  if ((keysym >= 0x20 && keysym <= 0x7e) || (keysym >= 0xa0 && keysym <= 0xff)) character = static_cast<gunichar>(keysym);
  else if ((keysym & 0xff000000) == 0x01000000) character = static_cast<gunichar>(keysym & 0x00ffffff);
  if (!character || !g_unichar_isgraph(character)) return {};
  char utf8[8] = {};
  g_unichar_to_utf8(character, utf8);
  return utf8;
}

// An X key event, as GTK gives it to ATK's key listeners: the keysym, the
// character it types where it types a visible one, otherwise the keysym's
// name ("Tab", "Up"); true when a listener consumed it.
int ToKeyListeners(void* event, void*) {
  const XEvent& x = *static_cast<const XEvent*>(event);
  if ((x.type != KeyPress && x.type != KeyRelease) || key_listeners.empty()) return 0;
  XKeyEvent key = x.xkey;
  KeySym keysym = NoSymbol;
  char typed[16];
  const int length = XLookupString(&key, typed, sizeof typed, &keysym, nullptr);
  std::string string = CharacterOf(keysym);
  if (string.empty()) {
    const char* name = XKeysymToString(keysym);
    string = name ? name : "";
  }
  AtkKeyEventStruct atk_event{};
  atk_event.type = x.type == KeyPress ? ATK_KEY_EVENT_PRESS : ATK_KEY_EVENT_RELEASE;
  atk_event.state = key.state;
  atk_event.keyval = static_cast<guint>(keysym);
  atk_event.length = length;
  atk_event.string = string.data();
  atk_event.keycode = static_cast<guint16>(key.keycode);
  atk_event.timestamp = static_cast<guint32>(key.time);
  const auto listeners = key_listeners;  // a listener may remove itself
  bool consumed = false;
  for (const auto& [id, listener] : listeners) consumed |= listener.first(&atk_event, listener.second) != 0;
  return consumed ? 1 : 0;
}

}  // namespace

void BecomeAtkToolkit(AtkObject* root) {
  root_object = root;
  AtkUtilClass* util = ATK_UTIL_CLASS(g_type_class_ref(ATK_TYPE_UTIL));
  util->get_root = Root;
  util->get_toolkit_name = ToolkitName;
  util->get_toolkit_version = ToolkitVersion;
  util->add_global_event_listener = AddGlobalEventListener;
  util->remove_global_event_listener = RemoveGlobalEventListener;
  util->add_key_event_listener = AddKeyEventListener;
  util->remove_key_event_listener = RemoveKeyEventListener;
  Fl::add_system_handler(ToKeyListeners, nullptr);
}

bool EventListenersArrived() { return std::exchange(listeners_arrived, false); }

void StopBeingAtkToolkit() { Fl::remove_system_handler(ToKeyListeners); }
