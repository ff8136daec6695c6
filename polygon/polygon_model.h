// The bouncing polygon: ten vertex slots, each with a position and a step,
// seeded once at random and moved one step per animation tick.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int MaxVertices = 10;

struct Point {
  std::int32_t x;
  std::int32_t y;
  friend bool operator==(const Point&, const Point&) = default;
};

// Program-wide state, all zero until SeedPolygon fills it; four parallel
// arrays indexed by vertex number.
extern std::array<std::int32_t, MaxVertices> VertexX;
extern std::array<std::int32_t, MaxVertices> VertexY;
extern std::array<std::int32_t, MaxVertices> StepY;
extern std::array<std::int32_t, MaxVertices> StepX;

// Seeds the random generator from the clock and fills all ten slots:
// positions 20..419, steps 1..5 (every vertex starts moving right and down).
void SeedPolygon();

// Moves vertices 0..n-1 one step. A vertex on or beyond an edge (0, width,
// height) and moving outward turns back before it moves; positions are never
// clamped. The caller keeps n within 1..MaxVertices.
void AdvancePolygon(int n, std::int32_t width, std::int32_t height);

Point CurrentPosition(int k);
Point Step(int k);
// Where vertex k stood before its last advance: the advance flips a step
// before adding it, so this is always current minus step.
Point PreviousPosition(int k);
