// The accessibility layer loaded when it is wanted: the status of assistive
// technology watched from the start (assistive_technology_status.h), and
// the layer's module (accessibility_bridge.h, with ATK, its bridge and GLib)
// loaded once it says one is on, from beside the program's own folder.
#include "accessibility.h"

#include "accessibility_bridge.h"
#include "accessible_description.h"
#include "assistive_technology_status.h"

#include <climits>
#include <dlfcn.h>
#include <unistd.h>

namespace {

struct Module {
  AccessibilityStart* start = nullptr;
  AccessibilityStop* stop = nullptr;
  AccessibleAlertOpen* alert_open = nullptr;
  AccessibleAlertClose* alert_close = nullptr;
  bool running = false;
};

Module module;

// The module's place: PROJECT1_ACCESSIBILITY_MODULE, from the program's
// folder (bin/ installed, app/ in the build, which lays it out the same).
std::string ModulePath() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return {};
  std::string folder(path, static_cast<std::size_t>(length));
  folder.erase(folder.rfind('/') + 1);
  return folder + PROJECT1_ACCESSIBILITY_MODULE;
}

void Load(TForm& form, const std::string& title) {
  void* handle = dlopen(ModulePath().c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return;  // the program goes on as it would without it
  module.start = reinterpret_cast<AccessibilityStart*>(dlsym(handle, "project1_accessibility_start"));
  module.stop = reinterpret_cast<AccessibilityStop*>(dlsym(handle, "project1_accessibility_stop"));
  module.alert_open = reinterpret_cast<AccessibleAlertOpen*>(dlsym(handle, "project1_accessible_alert_open"));
  module.alert_close = reinterpret_cast<AccessibleAlertClose*>(dlsym(handle, "project1_accessible_alert_close"));
  if (module.start && module.stop && module.alert_open && module.alert_close)
    module.running = module.start(form, title);
}

}  // namespace

void CheckFormDescription(const TForm& form) { Described(form); }

void StartAccessibility(TForm& form, const std::string& title) {
  WatchAssistiveTechnologyStatus([&form, title] { Load(form, title); });
}

void StopAccessibility() {
  StopWatchingAssistiveTechnologyStatus();
  if (module.running) module.stop();
  module.running = false;
}

AccessibleAlert::AccessibleAlert(Fl_Window& box, Fl_Widget& message_widget, const std::string& message,
                                 Fl_Widget& ok) {
  if (module.running) module.alert_open(box, message_widget, message, ok);
}

AccessibleAlert::~AccessibleAlert() {
  if (module.running) module.alert_close();
}
