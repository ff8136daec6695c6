// The controls, the timer and the canvas: state in memory, what would be
// shown told to the host's observer.
#include "platform/bit_btn.h"
#include "platform/button.h"
#include "platform/control.h"
#include "platform/display_observer.h"
#include "platform/edit.h"
#include "platform/timer.h"
#include "platform/up_down.h"
#include "platform/window_canvas.h"
#include "runtime/custom_application.h"
#include "runtime/spinner_step.h"

namespace {

// Not owned: whoever sets it must pass null to WatchDisplay before the observer is destroyed.
DisplayObserver* Watcher = nullptr;

}  // namespace

void WatchDisplay(DisplayObserver* observer) { Watcher = observer; }
DisplayObserver* DisplayWatcher() { return Watcher; }

std::string TControl::Text() const {
  if (Watcher) Watcher->TextRead(*this);
  return text_;
}

void TUpDown::Step(int delta) {
  // Reading the field through Text() also tells the observer, so a step counts as a read. With 7
  // typed and the spinner at 2, a step of +1 gives 8.
  position_ = NextSpinnerPosition(field_ ? field_->Text() : std::string(), position_, delta, minimum_, maximum_);
  if (field_) field_->SetText(std::to_string(position_));
}

void TButton::Click() {
  if (OnClick) OnClick(this);
}

void TTimer::Elapse() {
  // An interval that elapses while the timer is off is dropped, not kept for later.
  if (enabled_ && OnTimer) Dispatch([this] { OnTimer(this); });
}

namespace {

// Looked up anew for each drawing call, so a changed observer takes effect at once; null drops the
// call.
DrawingSurface* WatchedSurface() { return Watcher ? Watcher->Surface() : nullptr; }

}  // namespace

void TWindowCanvas::SetPenColor(TColor color) {
  if (auto* surface = WatchedSurface()) surface->SetPenColor(color);
}

void TWindowCanvas::MoveTo(int x, int y) {
  if (auto* surface = WatchedSurface()) surface->MoveTo(x, y);
}

void TWindowCanvas::LineTo(int x, int y) {
  if (auto* surface = WatchedSurface()) surface->LineTo(x, y);
}
