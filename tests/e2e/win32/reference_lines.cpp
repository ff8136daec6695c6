// Draws line segments the way GDI draws the program's lines (a solid
// one-pixel pen, MoveToEx and LineTo) on a bitmap of its own, and prints the
// points it covered, one "x y" a line. The tests compare the program's
// window against it. Usage: reference_lines WIDTH HEIGHT X0 Y0 X1 Y1 [...]
#include <windows.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 7 || (argc - 3) % 4 != 0) {
    std::fprintf(stderr, "usage: %s WIDTH HEIGHT X0 Y0 X1 Y1 [...]\n", argv[0]);
    return 2;
  }
  const int width = std::atoi(argv[1]), height = std::atoi(argv[2]);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  SelectObject(memory, bitmap);
  RECT all{0, 0, width, height};
  FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SelectObject(memory, CreatePen(PS_SOLID, 1, RGB(0, 0, 0)));
  for (int i = 3; i + 3 < argc; i += 4) {
    MoveToEx(memory, std::atoi(argv[i]), std::atoi(argv[i + 1]), nullptr);
    LineTo(memory, std::atoi(argv[i + 2]), std::atoi(argv[i + 3]));
  }
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (GetPixel(memory, x, y) == RGB(0, 0, 0)) std::printf("%d %d\n", x, y);
  return 0;
}
