// One tick of the animation: the old figure erased, the model moved, the
// new figure drawn.
#include "polygon/animation_tick.h"

#include "polygon/polygon_model.h"

namespace {

// Edges (0->1), (1->2), ..., (n-2 -> n-1), then the closing edge (n-1 -> 0),
// each its own move and line. Erase and draw both come through here, so they
// retrace the same end points in the same direction and leave no traces.
template <class VertexAt>
void TraceOutline(DrawingSurface& surface, int n, VertexAt vertex_at) {
  for (int k = 0; k < n; ++k) {
    const Point from = vertex_at(k);
    const Point to = vertex_at(k + 1 < n ? k + 1 : 0);
    surface.MoveTo(from.x, from.y);
    surface.LineTo(to.x, to.y);
  }
}

}  // namespace

void ErasePolygon(DrawingSurface& surface, VertexCountSource& count) {
  surface.SetPenColor(TColor::clBtnFace);
  TraceOutline(surface, count.ReadVertexCount(), PreviousPosition);
}

void DrawPolygon(DrawingSurface& surface, VertexCountSource& count) {
  surface.SetPenColor(TColor::clBlack);
  TraceOutline(surface, count.ReadVertexCount(), CurrentPosition);
}

void RunAnimationTick(DrawingSurface& surface, VertexCountSource& count, std::int32_t width,
                      std::int32_t height) {
  ErasePolygon(surface, count);
  DrawPolygon(surface, count);
  AdvancePolygon(count.ReadVertexCount(), width, height);
}
