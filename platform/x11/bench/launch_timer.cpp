// Starts a program and reports how long it took from exec until a window
// with the given name was mapped, in milliseconds. The program is left
// running; its pid is printed first. Usage: launch_timer NAME PROGRAM [ARG...]
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace {

double NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

bool Named(Display* display, Window window, const char* name) {
  char* window_name = nullptr;
  const bool match = XFetchName(display, window, &window_name) && window_name && std::strcmp(window_name, name) == 0;
  if (window_name) XFree(window_name);
  return match;
}

// The window, or one inside it: a window manager maps its frame, with the
// program's window inside, where no window manager maps the window itself.
bool HoldsNamed(Display* display, Window window, const char* name) {
  if (Named(display, window, name)) return true;
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return false;
  bool found = false;
  for (unsigned int i = 0; i < count && !found; ++i) found = HoldsNamed(display, children[i], name);
  if (children) XFree(children);
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s NAME PROGRAM [ARG...]\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 1;
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const double start = NowMs();
  const pid_t child = fork();
  if (child == 0) {
    // Our stdout carries the answer; the program must not hold it open.
    const int null_fd = open("/dev/null", O_WRONLY);
    dup2(null_fd, STDOUT_FILENO);
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify && HoldsNamed(display, event.xmap.window, argv[1])) {
      std::printf("%d %.1f\n", static_cast<int>(child), NowMs() - start);
      return 0;
    }
  }
}
