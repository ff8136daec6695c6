// One frame of the animation: wipe the outline drawn last time, draw the
// current one, move every vertex one step.
#pragma once

#include "polygon/vertex_count.h"
#include "runtime/drawing_surface.h"

#include <cstdint>

// Retraces the outline at the previous positions in the background colour.
void ErasePolygon(DrawingSurface& surface, VertexCountSource& count);

// Draws the outline at the current positions in black.
void DrawPolygon(DrawingSurface& surface, VertexCountSource& count);

// Erase, draw, then advance within a window of the given size. A count
// failure in the first phase ends the tick before anything is drawn or moved.
void RunAnimationTick(DrawingSurface& surface, VertexCountSource& count, std::int32_t width,
                      std::int32_t height);
