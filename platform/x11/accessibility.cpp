// The main window and its controls put on the bus: an ATK object for each
// (accessible_objects.h), this program made ATK's toolkit (atk_toolkit.h),
// the bridge (atk_bridge_adaptor_init) carrying their signals to the bus as
// events, through GLib's main context turned by FLTK's loop
// (glib_main_context.h).
#include "accessibility.h"

#include "accessible_objects.h"
#include "atk_toolkit.h"
#include "form_descriptions.h"
#include "glib_main_context.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/up_down.h"
#include "runtime/form_description.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/x.H>
#include <atk-bridge.h>
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <typeinfo>
#include <unistd.h>
#include <vector>

namespace {

// What is on the bus: the application, its frame, the frame's controls.
struct OnTheBus {
  std::vector<std::unique_ptr<AccessibleWidget>> widgets;
  AtkObject* application = nullptr;
  AtkObject* frame = nullptr;
  std::vector<AtkObject*> controls;
  bool running = false;

  AccessibleWidget& Add(AccessibleWidget::Kind kind, Fl_Widget* widget) {
    widgets.push_back(std::make_unique<AccessibleWidget>());
    widgets.back()->kind = kind;
    widgets.back()->widget = widget;
    return *widgets.back();
  }
};

OnTheBus& Bus() {
  static OnTheBus bus;
  return bus;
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
  OnTheBus& bus = Bus();
  bus.application = MakeAccessibleObject(bus.Add(AccessibleWidget::Application, nullptr), ATK_ROLE_APPLICATION,
                                         title, nullptr);
  BecomeAtkToolkit(bus.application);
  bus.frame = MakeAccessibleObject(bus.Add(AccessibleWidget::Frame, &form), ATK_ROLE_FRAME, title, bus.application);
  const auto names = DescribedNames(form);
  for (int i = 0; i < form.children(); ++i) {
    Fl_Widget* widget = form.child(i);
    const std::string* described = i < static_cast<int>(names.size()) && names[static_cast<std::size_t>(i)]
                                       ? &*names[static_cast<std::size_t>(i)]
                                       : nullptr;
    if (auto* field = dynamic_cast<TEdit*>(widget)) {
      AccessibleWidget& spin = bus.Add(AccessibleWidget::SpinButton, field);
      for (int j = 0; j < form.children(); ++j)
        if (auto* spinner = dynamic_cast<TUpDown*>(form.child(j)); spinner && spinner->Associated() == field)
          spin.spinner = spinner;
      spin.told.text = field->Text();
      spin.told.enabled = field->active_r();
      bus.controls.push_back(MakeAccessibleObject(spin, ATK_ROLE_SPIN_BUTTON,
                                                  described ? *described : "", bus.frame));
    } else if (dynamic_cast<Fl_Button*>(widget)) {
      AccessibleWidget& button = bus.Add(AccessibleWidget::PushButton, widget);
      button.told.enabled = widget->active_r();
      bus.controls.push_back(MakeAccessibleObject(button, ATK_ROLE_PUSH_BUTTON,
                                                  described ? *described : (widget->label() ? widget->label() : ""),
                                                  bus.frame));
    }
  }
  // Without a bus to speak to, the program goes on as it would without it.
  if (atk_bridge_adaptor_init(nullptr, nullptr) != 0) return false;
  bus.running = true;
  TurnGlibMainContext();
  return true;
}

void AccessibilityCatchUp() {
  OnTheBus& bus = Bus();
  if (!bus.running) return;
  bool told = TellChanges(bus.frame);
  for (AtkObject* object : bus.controls) told |= TellChanges(object);
  // What was told goes out through GLib's loop now; a tick that changed
  // nothing costs no turn of it.
  if (told) TurnGlibMainContext();
}

void StopAccessibility() {
  OnTheBus& bus = Bus();
  if (!bus.running) return;
  bus.running = false;
  atk_bridge_adaptor_cleanup();
  StopTurningGlibMainContext();
}
