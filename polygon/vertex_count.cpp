// The count's text read as a vertex count, or refused with its message.
#include "polygon/vertex_count.h"

#include "polygon/polygon_model.h"
#include "runtime/count_shown.h"
#include "runtime/exceptions.h"
#include "runtime/str_to_int.h"

#include <string>

int VertexCountFromText(std::string_view text) {
  const int count = StrToInt(text);  // no integer: its own message
  // Taken by the same rule that tells the count to assistive technology.
  if (const auto shown = CountShown(text, MinVertexCount, MaxVertices)) return *shown;
  throw EConvertError("Vertex count must be between " + std::to_string(MinVertexCount) + " and " +
                      std::to_string(MaxVertices) + ", not " + std::to_string(count));
}
