// Draws line segments the way the X server draws any one-pixel line that
// leaves out its end point, on a pixmap of its own, and prints the points it
// covered, one "x y" a line. The tests compare the program's window against it.
// Usage: reference_lines WIDTH HEIGHT X0 Y0 X1 Y1 [X0 Y0 X1 Y1 ...]
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 7 || (argc - 3) % 4 != 0) {
    std::fprintf(stderr, "usage: %s WIDTH HEIGHT X0 Y0 X1 Y1 [...]\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 1;
  const int width = std::atoi(argv[1]), height = std::atoi(argv[2]);
  const Window root = DefaultRootWindow(display);
  const Pixmap pixmap = XCreatePixmap(display, root, width, height, DefaultDepth(display, DefaultScreen(display)));
  GC gc = XCreateGC(display, pixmap, 0, nullptr);
  XSetForeground(display, gc, WhitePixel(display, DefaultScreen(display)));
  XFillRectangle(display, pixmap, gc, 0, 0, width, height);
  XSetForeground(display, gc, BlackPixel(display, DefaultScreen(display)));
  XSetLineAttributes(display, gc, 0, LineSolid, CapNotLast, JoinMiter);
  for (int i = 3; i + 3 < argc; i += 4)
    XDrawLine(display, pixmap, gc, std::atoi(argv[i]), std::atoi(argv[i + 1]), std::atoi(argv[i + 2]),
              std::atoi(argv[i + 3]));

  XImage* image = XGetImage(display, pixmap, 0, 0, width, height, AllPlanes, ZPixmap);
  const unsigned long black = BlackPixel(display, DefaultScreen(display));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (XGetPixel(image, x, y) == black) std::printf("%d %d\n", x, y);
  XDestroyImage(image);
  XCloseDisplay(display);
  return 0;
}
