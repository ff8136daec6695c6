// The Windows yardstick: the same 10-vertex polygon drawn the same way every
// 5 ms by a program that talks to Win32 directly, with no layer of ours: a
// borderless window, a high-resolution waitable timer waited for in the
// message loop, erase the previous outline in the button face, draw the
// current one in black with a one-pixel pen (MoveToEx, LineTo), move the
// vertices with the bounce rule.
#include <windows.h>

#include <cstdlib>
#include <ctime>

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace {

constexpr int Width = 688, Height = 453, Vertices = 10;

struct Vertex {
  int x, y, step_x, step_y;
};

void Trace(HDC dc, const Vertex* v, int shift) {
  for (int k = 0; k < Vertices; ++k) {
    const Vertex& a = v[k];
    const Vertex& b = v[(k + 1) % Vertices];
    MoveToEx(dc, a.x - shift * a.step_x, a.y - shift * a.step_y, nullptr);
    LineTo(dc, b.x - shift * b.step_x, b.y - shift * b.step_y);
  }
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

int main() {
  WNDCLASSW window_class{};
  window_class.style = CS_OWNDC;
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  window_class.lpszClassName = L"RawPolygon";
  RegisterClassW(&window_class);
  HWND window = CreateWindowExW(WS_EX_APPWINDOW, L"RawPolygon", L"raw_win32_polygon", WS_POPUP | WS_CLIPCHILDREN,
                                275, 172, Width, Height, nullptr, nullptr, window_class.hInstance, nullptr);
  ShowWindow(window, SW_SHOWNORMAL);
  HDC dc = GetDC(window);
  HPEN face = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNFACE)), black = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));

  std::srand(static_cast<unsigned>(std::time(nullptr)));
  Vertex v[Vertices];
  for (Vertex& vertex : v) vertex = {20 + std::rand() % 400, 20 + std::rand() % 400, 1 + std::rand() % 5, 1 + std::rand() % 5};

  HANDLE timer = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
  if (!timer) timer = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
  LARGE_INTEGER due;
  due.QuadPart = -50'000;  // 5 ms
  SetWaitableTimerEx(timer, &due, 5, nullptr, nullptr, nullptr, 0);

  for (;;) {
    const DWORD woken = MsgWaitForMultipleObjectsEx(1, &timer, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (woken == WAIT_OBJECT_0) {
      SelectObject(dc, face);
      Trace(dc, v, 1);
      SelectObject(dc, black);
      Trace(dc, v, 0);
      for (Vertex& vertex : v) {
        if ((vertex.x >= Width && vertex.step_x > 0) || (vertex.x <= 0 && vertex.step_x < 0)) vertex.step_x = -vertex.step_x;
        if ((vertex.y >= Height && vertex.step_y > 0) || (vertex.y <= 0 && vertex.step_y < 0)) vertex.step_y = -vertex.step_y;
        vertex.x += vertex.step_x;
        vertex.y += vertex.step_y;
      }
      continue;
    }
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) return 0;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
}
