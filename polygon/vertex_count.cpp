// The count's text read as a vertex count, or refused with its message.
#include "polygon/vertex_count.h"

#include "polygon/polygon_model.h"
#include "runtime/exceptions.h"
#include "runtime/str_to_int.h"

#include <string>

int VertexCountFromText(std::string_view text) {
  const int count = StrToInt(text);
  if (count < MinVertexCount || count > MaxVertices)
    throw EConvertError("Vertex count must be between " + std::to_string(MinVertexCount) + " and " +
                        std::to_string(MaxVertices) + ", not " + std::to_string(count));
  return count;
}
