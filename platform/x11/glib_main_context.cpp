// GLib's main context turned by FLTK's loop: its descriptors watched by
// FLTK, its timeouts FLTK's, for the AT-SPI bridge.
#include "glib_main_context.h"

#include <FL/Fl.H>
#include <glib.h>

#include <utility>
#include <vector>

namespace {

// Never shrinks, so only the first count entries are current.
std::vector<GPollFD> polled;
std::vector<std::pair<int, int>> watched;  // descriptor, FLTK's events

void Ready(int, void*) { TurnGlibMainContext(); }
void Due(void*) { TurnGlibMainContext(); }

}  // namespace

void TurnGlibMainContext() {
  GMainContext* context = g_main_context_default();
  // Fails while another thread owns the context; the watches then stay as they were.
  if (!g_main_context_acquire(context)) return;
  gint timeout = -1;
  gint count = 0;
  // Bounded, so sources that stay ready cannot starve FLTK's loop.
  for (int round = 0; round < 16; ++round) {
    gint priority = 0;
    g_main_context_prepare(context, &priority);
    // The query returns the number needed: with room for 2 and 3 needed, polled grows and it runs
    // again.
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
  // A descriptor may have started this turn with the old timeout still pending. -1 means no
  // deadline; 250 becomes 0.25 seconds.
  Fl::remove_timeout(Due);
  if (timeout >= 0) Fl::add_timeout(timeout / 1000.0, Due);
}

void StopTurningGlibMainContext() {
  for (const auto& [fd, when] : watched) Fl::remove_fd(fd);
  // Emptied so that a later turn adds its descriptors anew.
  watched.clear();
  Fl::remove_timeout(Due);
}
