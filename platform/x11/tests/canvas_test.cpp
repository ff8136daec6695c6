// The window's drawing surface on the X server in DISPLAY: every line is a
// one-pixel line without its end pixel, and retracing it in the background
// colour leaves nothing behind.
#include "platform/form.h"
#include "digital_line.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xutil.h>

namespace {

constexpr int Size = 100;

class WindowCanvas : public testing::Test {
protected:
  void SetUp() override {
    fl_open_display();
    form.position(0, 600);  // clear of the e2e suites' windows
    form.end();
    form.show();
    for (int i = 0; i < 50 && !form.visible(); ++i) Fl::wait(0.02);
    Fl::flush();
    XSync(fl_display, False);
  }

  PixelSet BlackPixels() {
    XSync(fl_display, False);
    XImage* image = XGetImage(fl_display, fl_xid(&form), 0, 0, Size, Size, AllPlanes, ZPixmap);
    PixelSet black;
    const unsigned long black_pixel = fl_xpixel(FL_BLACK);
    for (int y = 0; y < Size; ++y)
      for (int x = 0; x < Size; ++x)
        if (XGetPixel(image, x, y) == black_pixel) black.insert({x, y});
    XDestroyImage(image);
    return black;
  }

  void Trace(TColor color, std::pair<int, int> from, std::pair<int, int> to) {
    form.Canvas.SetPenColor(color);
    form.Canvas.MoveTo(from.first, from.second);
    form.Canvas.LineTo(to.first, to.second);
  }

  TForm form{Size, Size};
};

TEST_F(WindowCanvas, DrawsEachLineWithoutItsEndPixelAndErasesItWithoutTrace) {
  CheckEveryTestSegmentDrawnAndErased(
      [this](bool black, auto from, auto to) { Trace(black ? TColor::clBlack : TColor::clBtnFace, from, to); },
      [this] { return BlackPixels(); });
}

TEST_F(WindowCanvas, ClipsAtTheWindowsEdges) {
  Trace(TColor::clBlack, {-50, 50}, {150, 50});
  const PixelSet drawn = BlackPixels();
  EXPECT_EQ(drawn.size(), static_cast<std::size_t>(Size));
  EXPECT_TRUE(drawn.count({0, 50}) && drawn.count({Size - 1, 50}));
}

}  // namespace
