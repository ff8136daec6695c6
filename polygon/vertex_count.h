#pragma once

#include <string_view>

inline constexpr int MinVertexCount = 2;

// The vertex count that the count field's text stands for. Throws
// EConvertError for text that is no integer, and for an integer outside
// MinVertexCount..MaxVertices, which the polygon cannot be drawn with.
int VertexCountFromText(std::string_view text);
