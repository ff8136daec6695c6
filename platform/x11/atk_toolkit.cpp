#include "atk_toolkit.h"

#include <map>
#include <string>
#include <utility>

namespace {

AtkObject* root_object = nullptr;
std::map<guint, std::pair<guint, gulong>> event_listeners;  // id -> signal, emission hook
guint next_listener = 1;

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

}  // namespace

void BecomeAtkToolkit(AtkObject* root) {
  root_object = root;
  AtkUtilClass* util = ATK_UTIL_CLASS(g_type_class_ref(ATK_TYPE_UTIL));
  util->get_root = Root;
  util->get_toolkit_name = ToolkitName;
  util->get_toolkit_version = ToolkitVersion;
  util->add_global_event_listener = AddGlobalEventListener;
  util->remove_global_event_listener = RemoveGlobalEventListener;
}
