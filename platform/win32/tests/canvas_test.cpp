// The form's drawing surface through GDI: every line is a one-pixel line
// without its end pixel, and retracing it in the background colour leaves
// nothing behind.
#include "digital_line.h"
#include "test_form.h"

#include <windows.h>

namespace {

constexpr int Size = 100;

class WindowCanvas : public testing::Test {
protected:
  void SetUp() override {
    form.LoadText("Form1: TTestForm\n" + FormSettings(Size, Size));
    ShowWindow(form.Handle(), SW_SHOWNOACTIVATE);
    UpdateWindow(form.Handle());
  }

  PixelSet BlackPixels() {
    GdiFlush();
    PixelSet black;
    for (int y = 0; y < Size; ++y)
      for (int x = 0; x < Size; ++x)
        if (GetPixel(form.DeviceContext(), x, y) == RGB(0, 0, 0)) black.insert({x, y});
    return black;
  }

  void Trace(TColor color, std::pair<int, int> from, std::pair<int, int> to) {
    form.Canvas.SetPenColor(color);
    form.Canvas.MoveTo(from.first, from.second);
    form.Canvas.LineTo(to.first, to.second);
  }

  TestForm form;
};

TEST_F(WindowCanvas, DrawsEachLineWithoutItsEndPixelAndErasesItWithoutTrace) {
  CheckEveryTestSegmentDrawnAndErased(
      [this](bool black, auto from, auto to) { Trace(black ? TColor::clBlack : TColor::clBtnFace, from, to); },
      [this] { return BlackPixels(); });
}

}  // namespace
