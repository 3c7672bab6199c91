#pragma once
// The chart types a host names in GraTipoGrafico, as chart type codes of the chart window.
#include <optional>

#include "brelmix/String.hpp"

namespace brelmix::charts {

// The code a text names, read without regard to blanks around it, case or accents:
//   a code as digits: "0" to "9", "14", "15";
//   the menu's kinds, with an optional " 2D" or " 3D": "BARRAS" (1, 3D 0), "LINEAS" (3,
//   3D 2), "AREAS" (5, 3D 4), "PASO" (7, 3D 6), "COMBINADO" (9, 3D 8), or their initials
//   "B", "L", "A", "P", "C";
//   "T", "TORTA" or "PIE": a pie (14); "O" or "ANILLO": a ring, a pie with a hole (15).
// A blank text names none (the chart keeps its kind): nullopt. Any other text is failure 5.
std::optional<int> ChartTypeFromText(StringView text);

}  // namespace brelmix::charts
