// The vertex count: the interface the tick reads it through, and the
// check of the count's text.
#pragma once

#include <string_view>

inline constexpr int MinVertexCount = 2;

// Where the tick learns the vertex count; it asks anew in every phase.
// ReadVertexCount throws when the count cannot be had.
class VertexCountSource {
public:
  virtual ~VertexCountSource() = default;
  virtual int ReadVertexCount() = 0;
};

// The vertex count that the count field's text stands for. Throws
// EConvertError for text that is no integer, and for an integer outside
// MinVertexCount..MaxVertices, which the polygon cannot be drawn with.
int VertexCountFromText(std::string_view text);
