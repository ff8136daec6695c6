// The canvas hands its lines to the observer's surface, when there is one.
#include "platform/window_canvas.h"

#include "platform/display_observer.h"

namespace {

DrawingSurface* WatchedSurface() {
  DisplayObserver* watcher = DisplayWatcher();
  return watcher ? watcher->Surface() : nullptr;
}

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
