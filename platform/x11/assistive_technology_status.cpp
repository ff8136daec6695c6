// The watch of org.a11y.Status: its properties asked of the accessibility
// bus's launcher (which the session bus starts when asked, as it starts it
// for GTK and Qt), their changes heard, and the launcher's coming heard, on
// a connection of the program's own that FLTK's loop reads.
#include "assistive_technology_status.h"

#include "session_bus.h"

#include <FL/Fl.H>

#include <memory>
#include <utility>

namespace {

// Subscribes to two session bus signals, asks the launcher for its current properties, then leaves
// the rest to FLTK's loop, which calls Readable when the connection has data. At most one Watch
// exists, held in Watching(), and it being null means nothing is watched. The first answer or
// signal that says on ends the watch and runs the callback; a closed connection ends it silently.
constexpr const char* Launcher = "org.a11y.Bus";
constexpr const char* StatusPath = "/org/a11y/bus";
constexpr const char* StatusInterface = "org.a11y.Status";
constexpr const char* PropertiesInterface = "org.freedesktop.DBus.Properties";

struct Watch {
  SessionBus bus;
  std::function<void()> turned_on;
  // Replies to the AddMatch calls arrive too, and a later Ask replaces the serial, so only the
  // newest question's answer counts.
  std::uint32_t asked = 0;  // the serial of the last GetAll
};

std::unique_ptr<Watch>& Watching() {
  static std::unique_ptr<Watch> watch;
  return watch;
}

bool SaysOn(const Properties& properties) {
  for (const auto& [name, value] : properties.booleans)
    if (value && (name == "IsEnabled" || name == "ScreenReaderEnabled")) return true;
  return false;
}

void Ask(Watch& watch) {
  watch.asked = watch.bus.Call(Launcher, StatusPath, PropertiesInterface, "GetAll", {StatusInterface});
}

void Readable(int, void*);

void Stop() {
  std::unique_ptr<Watch>& watch = Watching();
  if (!watch) return;
  // The descriptor comes from the bus that reset destroys, so it leaves FLTK's loop first.
  Fl::remove_fd(watch->bus.Descriptor());
  watch.reset();
}

void TurnedOn() {
  // Stop destroys the Watch along with its callback, so the callback is moved out beforehand. It
  // runs last, when a new watch could already be started.
  std::function<void()> turned_on = std::move(Watching()->turned_on);
  Stop();
  turned_on();
}

void Readable(int, void*) {
  Watch& watch = *Watching();
  std::vector<BusMessage> messages;
  const bool open = watch.bus.Read(messages);
  for (const BusMessage& message : messages) {
    if (message.kind == BusMessage::Reply && message.reply_serial == watch.asked && message.signature == "a{sv}") {
      // TurnedOn destroys the Watch that the local reference names, so the loop must return here
      // and not touch it again.
      if (const auto properties = ReadProperties(message, 0); properties && SaysOn(*properties)) return TurnedOn();
    } else if (message.kind == BusMessage::Signal && message.member == "PropertiesChanged" &&
               message.path == StatusPath && message.signature.rfind("sa{sv}", 0) == 0) {
      const auto interface = ReadString(message, 0);
      if (!interface || interface->first != StatusInterface) continue;
      // The properties begin where the interface name ended, hence the offset in second. The
      // prefix test above accepts a signature such as "sa{sv}as", whose tail is not read.
      if (const auto properties = ReadProperties(message, interface->second); properties && SaysOn(*properties))
        return TurnedOn();
    } else if (message.kind == BusMessage::Signal && message.member == "NameOwnerChanged" &&
               message.signature == "sss") {
      // The launcher has come (or gone): what it says now.
      const auto name = ReadString(message, 0);
      if (name && name->first == Launcher) Ask(watch);
    }
  }
  // Tested after the loop, so messages that came in with the closing are still handled.
  if (!open) Stop();
}

}  // namespace

void WatchAssistiveTechnologyStatus(std::function<void()> turned_on) {
  Stop();
  auto bus = SessionBus::Connect();
  if (!bus) return;
  auto watch = std::make_unique<Watch>(Watch{std::move(*bus), std::move(turned_on)});
  watch->bus.Call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "AddMatch",
                  {std::string("type='signal',interface='") + PropertiesInterface +
                   "',member='PropertiesChanged',path='" + StatusPath + "',arg0='" + StatusInterface + "'"});
  watch->bus.Call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "AddMatch",
                  {std::string("type='signal',sender='org.freedesktop.DBus',member='NameOwnerChanged',arg0='") +
                   Launcher + "'"});
  // Asked after the matches are requested, so a change made just after the answer is still heard
  // as a signal.
  Ask(*watch);
  const int fd = watch->bus.Descriptor();
  // The descriptor is taken before this move empties the local pointer, and Watching() is filled
  // before add_fd because Readable dereferences it unchecked.
  Watching() = std::move(watch);
  Fl::add_fd(fd, FL_READ, Readable);
}

void StopWatchingAssistiveTechnologyStatus() { Stop(); }
