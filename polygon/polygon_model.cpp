#include "polygon/polygon_model.h"

#include "runtime/random.h"

std::array<std::int32_t, MaxVertices> VertexX{};
std::array<std::int32_t, MaxVertices> VertexY{};
std::array<std::int32_t, MaxVertices> StepY{};
std::array<std::int32_t, MaxVertices> StepX{};

void SeedPolygon() {
  Randomize();
  for (int k = 0; k < MaxVertices; ++k) {
    VertexX[k] = 20 + Random(400);
    VertexY[k] = 20 + Random(400);
    StepY[k] = 1 + Random(5);
    StepX[k] = 1 + Random(5);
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
