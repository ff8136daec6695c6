// The application object: the message loop runs the host's posted events
// one at a time; the error box is told to the observer.
#include "platform/application.h"
#include "platform/display_observer.h"

namespace {

TApplication TheApplication;

}  // namespace

TApplication* Application = &TheApplication;

void TApplication::Run() {
  terminated_ = false;
  if (MainForm()) {
    MainForm()->Show();
    while (!terminated_ && !events_.empty()) {
      const auto event = std::move(events_.front());
      events_.pop_front();
      event();
    }
  }
  events_.clear();
  DestroyForms();
}

void TApplication::ShowErrorBox(const std::string& text) {
  if (DisplayObserver* watcher = DisplayWatcher()) watcher->ErrorBoxShown(text);
}
