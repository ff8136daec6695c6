// The yardstick: the same 10-vertex polygon drawn the same way every 5 ms by
// a program that talks to Xlib directly, with no toolkit. Erase the previous
// outline in grey, draw the current one in black with one-pixel not-last
// lines, move the vertices with the bounce rule, flush once, sleep until the
// next 5 ms mark.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

constexpr int Width = 688, Height = 453, Vertices = 10;
constexpr long PeriodNs = 5'000'000;

struct Vertex {
  int x, y, step_x, step_y;
};

void Trace(Display* display, Window window, GC gc, const Vertex* v, bool previous) {
  for (int k = 0; k < Vertices; ++k) {
    const Vertex& a = v[k];
    const Vertex& b = v[(k + 1) % Vertices];
    const int shift = previous ? 1 : 0;
    XDrawLine(display, window, gc, a.x - shift * a.step_x, a.y - shift * a.step_y, b.x - shift * b.step_x,
              b.y - shift * b.step_y);
  }
}

}  // namespace

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "raw_xlib_polygon: cannot open display\n");
    return 1;
  }
  const int screen = DefaultScreen(display);
  XColor grey{};
  grey.red = grey.green = grey.blue = 0xc0c0;
  XAllocColor(display, DefaultColormap(display, screen), &grey);

  XSetWindowAttributes attributes{};
  attributes.background_pixel = grey.pixel;
  attributes.override_redirect = False;
  const Window window = XCreateWindow(display, RootWindow(display, screen), 275, 172, Width, Height, 0,
                                      CopyFromParent, InputOutput, CopyFromParent, CWBackPixel, &attributes);
  XStoreName(display, window, "raw_xlib_polygon");
  XMapWindow(display, window);

  GC gc = XCreateGC(display, window, 0, nullptr);
  XSetLineAttributes(display, gc, 0, LineSolid, CapNotLast, JoinMiter);

  std::srand(static_cast<unsigned>(std::time(nullptr)));
  Vertex v[Vertices];
  for (Vertex& vertex : v) vertex = {20 + std::rand() % 400, 20 + std::rand() % 400, 1 + std::rand() % 5, 1 + std::rand() % 5};

  timespec next{};
  clock_gettime(CLOCK_MONOTONIC, &next);
  for (;;) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
    }
    XSetForeground(display, gc, grey.pixel);
    Trace(display, window, gc, v, true);
    XSetForeground(display, gc, BlackPixel(display, screen));
    Trace(display, window, gc, v, false);
    for (Vertex& vertex : v) {
      if ((vertex.x >= Width && vertex.step_x > 0) || (vertex.x <= 0 && vertex.step_x < 0)) vertex.step_x = -vertex.step_x;
      if ((vertex.y >= Height && vertex.step_y > 0) || (vertex.y <= 0 && vertex.step_y < 0)) vertex.step_y = -vertex.step_y;
      vertex.x += vertex.step_x;
      vertex.y += vertex.step_y;
    }
    XFlush(display);

    next.tv_nsec += PeriodNs;
    if (next.tv_nsec >= 1'000'000'000) {
      next.tv_nsec -= 1'000'000'000;
      ++next.tv_sec;
    }
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
  }
}
