// What the window manager is told of the main window: a normal window in
// the task bar, its icon, its class and its process.
#include "main_window.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>

#include <string>
#include <vector>

namespace {

Atom Intern(const char* name) { return XInternAtom(fl_display, name, False); }

// FLTK marks every borderless window "skip task bar", which suits its menus
// and tooltips but hides a main window from task bars and Alt+Tab, and
// makes managers such as openbox keep the keyboard from it. The mark is
// taken off the property before any manager has read it (the server is
// held from the window's making to here).
void ListInTaskBars(Window window) {
  const Atom state = Intern("_NET_WM_STATE"), skip_taskbar = Intern("_NET_WM_STATE_SKIP_TASKBAR");

  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  std::vector<Atom> kept;
  if (XGetWindowProperty(fl_display, window, state, 0, 64, False, XA_ATOM, &type, &format, &count, &after,
                         &data) == Success &&
      data) {
    const auto* atoms = reinterpret_cast<const Atom*>(data);
    for (unsigned long i = 0; i < count; ++i)
      if (atoms[i] != skip_taskbar) kept.push_back(atoms[i]);
    XFree(data);
  }
  if (kept.empty()) XDeleteProperty(fl_display, window, state);
  else XChangeProperty(fl_display, window, state, XA_ATOM, 32, PropModeReplace,
                       reinterpret_cast<const unsigned char*>(kept.data()), static_cast<int>(kept.size()));
}

// A window manager owns the screen's WM_Sn selection (ICCCM) or names
// itself on the root window (EWMH); older ones do only the latter.
bool WindowManagerRuns() {
  const std::string selection = "WM_S" + std::to_string(fl_screen);
  if (XGetSelectionOwner(fl_display, Intern(selection.c_str())) != None) return true;
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  const bool named = XGetWindowProperty(fl_display, RootWindow(fl_display, fl_screen),
                                        Intern("_NET_SUPPORTING_WM_CHECK"), 0, 1, False, XA_WINDOW, &type,
                                        &format, &count, &after, &data) == Success &&
                     data && count == 1;
  if (data) XFree(data);
  return named;
}

}  // namespace

void ShowMainWindow(Fl_Window& form, const std::string& title) {
  // The task-bar entry and the window list read the window's names; the
  // form's own caption is for the form.
  form.label(title.c_str());
  // No other client is served while the server is held: the window manager
  // reads the window's properties once they are as they should be.
  XGrabServer(fl_display);
  form.show();
  const Window window = fl_xid(&form);
  ListInTaskBars(window);
  XUngrabServer(fl_display);

  // A window manager gives a new window the keyboard itself, and FLTK then
  // hands it to the first control in tab order. With none, nothing would:
  // take it, on the window that has just been mapped.
  if (!WindowManagerRuns()) XSetInputFocus(fl_display, window, RevertToParent, CurrentTime);
  XFlush(fl_display);
}
