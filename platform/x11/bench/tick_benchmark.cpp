// One animation tick at ten vertices: through a surface that draws nothing
// (the cost of the tick itself), and through the FLTK window surface onto a
// real window (with the flush that ends every tick, and with a round trip
// that waits for the server to draw).
#include "polygon/animation_tick.h"
#include "polygon/polygon_model.h"
#include "platform/window_canvas.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <benchmark/benchmark.h>

namespace {

class NullSurface : public DrawingSurface {
public:
  void SetPenColor(TColor) override {}
  void MoveTo(int x, int y) override { benchmark::DoNotOptimize(x + y); }
  void LineTo(int x, int y) override { benchmark::DoNotOptimize(x + y); }
};

class TenVertices : public VertexCountSource {
public:
  int ReadVertexCount() override { return 10; }
};

void BM_TickNullSurface(benchmark::State& state) {
  SeedPolygon();
  NullSurface surface;
  TenVertices count;
  for (auto _ : state) RunAnimationTick(surface, count, 688, 453);
}
BENCHMARK(BM_TickNullSurface);

Fl_Window* ShownWindow() {
  static Fl_Window* window = [] {
    auto* w = new Fl_Window(275, 172, 688, 453, "tick_benchmark");
    w->end();
    w->show();
    while (!w->visible()) Fl::wait(0.01);
    Fl::wait(0.1);
    return w;
  }();
  return window;
}

void TickOnWindow(benchmark::State& state, bool round_trip) {
  if (!getenv("DISPLAY")) {
    state.SkipWithError("no DISPLAY");
    return;
  }
  SeedPolygon();
  TWindowCanvas canvas(ShownWindow());
  TenVertices count;
  for (auto _ : state) {
    RunAnimationTick(canvas, count, 688, 453);
    if (round_trip) XSync(fl_display, False);
    else XFlush(fl_display);
  }
}

void BM_TickFltkWindowFlush(benchmark::State& state) { TickOnWindow(state, false); }
void BM_TickFltkWindowRoundTrip(benchmark::State& state) { TickOnWindow(state, true); }
BENCHMARK(BM_TickFltkWindowFlush);
BENCHMARK(BM_TickFltkWindowRoundTrip);

}  // namespace

BENCHMARK_MAIN();
