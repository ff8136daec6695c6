// Lengths scaled from a design resolution to the screen's.
#pragma once

// A length designed at design_dpi, at dpi: design * dpi / design_dpi,
// rounded half up.
inline int ScaleLength(int design, int design_dpi, int dpi) {
  return static_cast<int>((static_cast<long long>(design) * dpi + design_dpi / 2) / design_dpi);
}
