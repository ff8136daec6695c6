// The accessibility layer's module: the main window and its controls put
// on the bus, an ATK object for each
// (accessible_objects.h), telling what changes (accessible_changes.h),
// this program made ATK's toolkit (atk_toolkit.h), the bridge
// (atk_bridge_adaptor_init) carrying their signals to the bus as events,
// through GLib's main context turned by FLTK's loop (glib_main_context.h).
#include "accessibility_bridge.h"
#include "accessible_description.h"

#include "accessible_changes.h"
#include "accessible_objects.h"
#include "atk_toolkit.h"
#include "glib_main_context.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/timer.h"
#include "platform/up_down.h"
#include "runtime/exception_report_text.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>
#include <atk-bridge.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// What is on the bus: the application, its frame and the frame's
// controls, and the alert while one is up.
struct OnTheBus {
  AtkObject* application = nullptr;
  AtkObject* frame = nullptr;
  std::vector<AtkObject*> controls;
  std::vector<AtkObject*> alert;  // the alert, then its label and button
  bool running = false;
};

OnTheBus& Bus() {
  static OnTheBus bus;
  return bus;
}

AccessibleWidget* Record(AccessibleWidget::Kind kind, Fl_Widget* widget, std::string locale = {}) {
  auto* record = new AccessibleWidget{};
  record->kind = kind;
  record->widget = widget;
  record->locale = std::move(locale);
  return record;
}

// Every object on the bus that tells its changes, in order: the frame, its
// controls, the alert's. Nothing is allocated: it runs before every wait.
template <class Action>
void ForEachObject(const OnTheBus& bus, Action action) {
  action(bus.frame);
  for (AtkObject* object : bus.controls) action(object);
  for (AtkObject* object : bus.alert) action(object);
}

// A change is told once it has held this long, about a frame of the
// screen: what is gone again before a user could see it is never told (the
// field greyed and "Старт" pressed for the few milliseconds before a bad
// count's first tick brings the box; no window with the keyboard while the
// window manager moves it from the main window to the box, which read the
// box out twice).
constexpr double SettleSeconds = 0.04;
bool settling = false;

void TellSettled(void*) {
  settling = false;
  bool told = false;
  ForEachObject(Bus(), [&told](AtkObject* object) { told |= TellChanges(object); });
  if (told) TurnGlibMainContext();
}

// Before FLTK waits for the next event: a change is told a moment after
// it came, so that it reaches the bus also when nothing else happens after
// it. A turn that changed nothing costs no look at the clock and no turn of
// GLib's loop.
void TellBeforeWaiting(void*) {
  OnTheBus& bus = Bus();
  // A screen reader that has just come (or the bridge's listeners, which
  // come after the program is registered, at start-up) hears which window
  // is active and which control has the keyboard, as at a window's start.
  if (EventListenersArrived()) ForEachObject(bus, ForgetToldActivationAndFocus);
  bool edited = false;
  for (AtkObject* object : bus.controls) edited |= TellEdits(object);
  if (edited) TurnGlibMainContext();
  if (settling) return;
  bool changed = false;
  ForEachObject(bus, [&changed](AtkObject* object) { changed = changed || HasChanges(object); });
  if (!changed) return;
  settling = true;
  Fl::add_timeout(SettleSeconds, TellSettled);
}

}  // namespace

bool project1_accessibility_start(TForm& form, const std::string& title) {
  OnTheBus& bus = Bus();
  const DescribedForm described = Described(form);
  bus.application = MakeAccessibleObject(Record(AccessibleWidget::Application, nullptr), ATK_ROLE_APPLICATION,
                                         title, nullptr);
  BecomeAtkToolkit(bus.application);
  bus.frame = MakeAccessibleObject(Record(AccessibleWidget::Frame, &form, described.language), ATK_ROLE_FRAME, title,
                                   bus.application);
  // Each control as its description tells it, in the form's order; the
  // spinner's arrows are its field's parts, never objects of their own.
  using Role = AccessibleDescription::Role;
  for (int i = 0; i < form.children(); ++i) {
    Fl_Widget* widget = form.child(i);
    const auto found = described.controls.find(widget);
    if (found == described.controls.end()) continue;
    const DescribedControl& control = found->second;
    const AccessibleDescription& d = control.description;
    AccessibleWidget* record = nullptr;
    AtkRole role = ATK_ROLE_INVALID;
    switch (d.role) {
      case Role::Field:
      case Role::SpinButton:
        record = Record(AccessibleWidget::SpinButton, widget, described.language);
        record->spinner = dynamic_cast<TUpDown*>(control.paired);
        role = d.role == Role::SpinButton ? ATK_ROLE_SPIN_BUTTON : ATK_ROLE_ENTRY;
        break;
      case Role::SpinArrows:
        continue;
      case Role::PushButton:
      case Role::ToggleButton:
        record = Record(d.role == Role::ToggleButton ? AccessibleWidget::ToggleButton : AccessibleWidget::PushButton,
                        widget, described.language);
        record->pressed_while = control.pressed_while;
        role = d.role == Role::ToggleButton ? ATK_ROLE_TOGGLE_BUTTON : ATK_ROLE_PUSH_BUTTON;
        break;
    }
    record->actions = d.actions;
    bus.controls.push_back(MakeAccessibleObject(record, role, d.name, bus.frame));
  }
  // Without a bus to speak to, the program goes on as it would without it.
  if (atk_bridge_adaptor_init(nullptr, nullptr) != 0) {
    StopBeingAtkToolkit();
    return false;
  }
  bus.running = true;
  Fl::add_check(TellBeforeWaiting);
  TurnGlibMainContext();
  return true;
}

void project1_accessibility_stop() {
  OnTheBus& bus = Bus();
  if (!bus.running) return;
  bus.running = false;
  Fl::remove_check(TellBeforeWaiting);
  Fl::remove_timeout(TellSettled);
  settling = false;
  StopBeingAtkToolkit();
  atk_bridge_adaptor_cleanup();
  StopTurningGlibMainContext();
}

void project1_accessible_alert_open(Fl_Window& box, Fl_Widget& message_widget, const std::string& message,
                                    Fl_Widget& ok) {
  OnTheBus& bus = Bus();
  if (!bus.running) return;
  AtkObject* alert = MakeAccessibleObject(Record(AccessibleWidget::Alert, &box, MessagesLanguage), ATK_ROLE_ALERT,
                                          box.label() ? box.label() : "", bus.application);
  AtkObject* label = MakeAccessibleObject(Record(AccessibleWidget::Label, &message_widget, MessagesLanguage),
                                          ATK_ROLE_LABEL, message, alert);
  AccessibleWidget* ok_record = Record(AccessibleWidget::PushButton, &ok, MessagesLanguage);
  ok_record->actions = {{AccessibleAction::Kind::Press, ""}};
  AtkObject* button = MakeAccessibleObject(ok_record, ATK_ROLE_PUSH_BUTTON, ok.label() ? ok.label() : "", alert);
  bus.alert = {alert, label, button};
  // A new window of the application; its activation and the button's focus
  // follow once they have held.
  g_signal_emit_by_name(bus.application, "children-changed::add", WidgetOf(alert).index_in_parent, alert);
  g_signal_emit_by_name(alert, "create");
  TellBeforeWaiting(nullptr);
}

void project1_accessible_alert_close() {
  OnTheBus& bus = Bus();
  if (!bus.running || bus.alert.empty()) return;
  AtkObject* alert = bus.alert.front();
  for (auto object = bus.alert.rbegin(); object != bus.alert.rend(); ++object) TellGone(*object);
  auto& windows = WidgetOf(bus.application).children;
  const int index = WidgetOf(alert).index_in_parent;
  windows.erase(std::remove(windows.begin(), windows.end(), alert), windows.end());
  g_signal_emit_by_name(bus.application, "children-changed::remove", index, alert);
  TurnGlibMainContext();
  WidgetOf(alert).children.clear();
  for (AtkObject* object : bus.alert) g_object_unref(object);
  bus.alert.clear();
}
