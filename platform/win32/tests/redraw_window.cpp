// Asks the Windows program's main window to repaint, as the system does when
// its pixels are lost: Wine keeps a window's pixels through covering,
// unmapping and minimising, as the compositor of today's Windows does.
// Usage: redraw_window TITLE
#include <windows.h>

#include <cstdio>

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: redraw_window TITLE\n");
    return 2;
  }
  HWND window = FindWindowW(nullptr, argv[1]);
  if (!window) {
    std::fprintf(stderr, "redraw_window: no window of that title\n");
    return 1;
  }
  return RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE) ? 0 : 1;
}
