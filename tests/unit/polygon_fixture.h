// Puts the program-wide polygon into a known state for each test.
#pragma once

#include "polygon/polygon_model.h"

#include <gtest/gtest.h>

class PolygonTest : public testing::Test {
protected:
  void SetUp() override {
    VertexX.fill(0);
    VertexY.fill(0);
    StepX.fill(0);
    StepY.fill(0);
  }

  static void Place(int k, Point position, Point step) {
    VertexX[k] = position.x;
    VertexY[k] = position.y;
    StepX[k] = step.x;
    StepY[k] = step.y;
  }

  // Slots 0..n-1 spread inside a 688 x 453 window, each with its own step.
  static void PlaceInside(int n) {
    for (int k = 0; k < n; ++k) Place(k, {100 + 30 * k, 50 + 20 * k}, {1 + k % 5, -(1 + (k + 2) % 5)});
  }
};
