// The Windows program's window and its controls as they are laid out, read
// from their windows by another process, one line each:
//   window <tab> WIDTH HEIGHT                    its client area
//   control <tab> CLASS <tab> LEFT TOP WIDTH HEIGHT   in the client area, in tab order
// Usage: control_reader TITLE
#include <windows.h>

#include <cstdio>

namespace {

BOOL CALLBACK PrintControl(HWND child, LPARAM parent_address) {
  const HWND parent = *reinterpret_cast<HWND*>(parent_address);
  if (GetParent(child) != parent) return TRUE;  // a control's own parts
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  char kind[64] = "";
  GetClassNameA(child, kind, sizeof kind);
  std::printf("control\t%s\t%ld %ld %ld %ld\n", kind, r.left, r.top, r.right - r.left, r.bottom - r.top);
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: control_reader TITLE\n");
    return 2;
  }
  HWND window = FindWindowW(nullptr, argv[1]);
  if (!window) {
    std::fprintf(stderr, "control_reader: no window of that title\n");
    return 1;
  }
  RECT client;
  GetClientRect(window, &client);
  std::printf("window\t%ld %ld\n", client.right, client.bottom);
  // Child windows come top of the z-order first, which is the tab order.
  EnumChildWindows(window, PrintControl, reinterpret_cast<LPARAM>(&window));
  return 0;
}
