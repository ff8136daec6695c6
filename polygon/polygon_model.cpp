// The bouncing polygon's vertices and their moves.
#include "polygon/polygon_model.h"

#include "runtime/random.h"

std::array<std::int32_t, MaxVertices> VertexX{};
std::array<std::int32_t, MaxVertices> VertexY{};
std::array<std::int32_t, MaxVertices> StepY{};
std::array<std::int32_t, MaxVertices> StepX{};

namespace {

// Every vertex starts in the square from (20, 20) to (419, 419), moving right
// and down by 1 to 5 pixels a tick.
constexpr int SeedMargin = 20;
constexpr int SeedSpan = 400;
constexpr int LargestStep = 5;

}  // namespace

void SeedPolygon() {
  Randomize();
  for (int k = 0; k < MaxVertices; ++k) {
    VertexX[k] = SeedMargin + Random(SeedSpan);
    VertexY[k] = SeedMargin + Random(SeedSpan);
    StepY[k] = 1 + Random(LargestStep);
    StepX[k] = 1 + Random(LargestStep);
  }
}

void AdvancePolygon(int n, std::int32_t width, std::int32_t height) {
  for (int k = 0; k < n; ++k) {
    // Only a step that leads further out turns: a vertex left outside by a
    // window that shrank walks back in instead of swinging in place.
    if ((VertexX[k] >= width && StepX[k] > 0) || (VertexX[k] <= 0 && StepX[k] < 0)) StepX[k] = -StepX[k];
    if ((VertexY[k] >= height && StepY[k] > 0) || (VertexY[k] <= 0 && StepY[k] < 0)) StepY[k] = -StepY[k];
    VertexX[k] += StepX[k];
    VertexY[k] += StepY[k];
  }
}

Point CurrentPosition(int k) { return {VertexX[k], VertexY[k]}; }

Point Step(int k) { return {StepX[k], StepY[k]}; }

Point PreviousPosition(int k) { return {VertexX[k] - StepX[k], VertexY[k] - StepY[k]}; }
