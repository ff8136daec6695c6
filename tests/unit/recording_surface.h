// A drawing surface that records every call, for checking what a tick draws.
#pragma once

#include "runtime/drawing_surface.h"

#include <ostream>
#include <vector>

struct SurfaceCall {
  enum Kind { Pen, Move, Line } kind;
  TColor color = TColor::clBlack;
  int x = 0, y = 0;
  // Compares all four fields, including those a kind does not use, so the builders below give
  // these fixed values: black for moves and lines, 0,0 for pens.
  friend bool operator==(const SurfaceCall&, const SurfaceCall&) = default;
};

inline SurfaceCall PenCall(TColor color) { return {SurfaceCall::Pen, color, 0, 0}; }
inline SurfaceCall MoveCall(int x, int y) { return {SurfaceCall::Move, TColor::clBlack, x, y}; }
inline SurfaceCall LineCall(int x, int y) { return {SurfaceCall::Line, TColor::clBlack, x, y}; }

// GoogleTest prints calls through this operator when a comparison fails.
inline std::ostream& operator<<(std::ostream& out, const SurfaceCall& call) {
  switch (call.kind) {
    case SurfaceCall::Pen:
      // Any colour other than clBlack is printed as clBtnFace.
      return out << "Pen(" << (call.color == TColor::clBlack ? "clBlack" : "clBtnFace") << ")";
    case SurfaceCall::Move: return out << "MoveTo(" << call.x << "," << call.y << ")";
    case SurfaceCall::Line: return out << "LineTo(" << call.x << "," << call.y << ")";
  }
  // Reached only if kind holds none of the enumerators.
  return out;
}

class RecordingSurface : public DrawingSurface {
public:
  // Grows in call order and is not emptied here between ticks.
  std::vector<SurfaceCall> calls;
  void SetPenColor(TColor color) override { calls.push_back(PenCall(color)); }
  void MoveTo(int x, int y) override { calls.push_back(MoveCall(x, y)); }
  void LineTo(int x, int y) override { calls.push_back(LineCall(x, y)); }
};
