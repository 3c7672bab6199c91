#pragma once
// The chart types a host names in GraTipoGrafico, as chart type codes of the chart window.
#include <optional>

#include "brelmix/Displays.hpp"
#include "brelmix/String.hpp"
#include "runtime/code_names.hpp"

namespace brelmix::charts {

// The chart type codes of the chart window (ChartWindow::setChartType).
enum class ChartType : int {
  Bars3D = 0,
  Bars = 1,
  Lines3D = 2,
  Lines = 3,
  Areas3D = 4,
  Areas = 5,
  Steps3D = 6,
  Steps = 7,
  Combined3D = 8,
  Combined = 9,
  Pie = ChartWindow::kPie,
  Ring = ChartWindow::kRing,
};

inline constexpr auto kChartTypeNames = rt::CodeNamesOf<ChartType>({
    {ChartType::Bars3D, "Bars3D", "bars 3D (\"BARRAS 3D\", \"B 3D\")"},
    {ChartType::Bars, "Bars", "bars (\"BARRAS\", \"B\")"},
    {ChartType::Lines3D, "Lines3D", "lines 3D (\"LINEAS 3D\")"},
    {ChartType::Lines, "Lines", "lines (\"LINEAS\", \"L\")"},
    {ChartType::Areas3D, "Areas3D", "areas 3D (\"AREAS 3D\")"},
    {ChartType::Areas, "Areas", "areas (\"AREAS\", \"A\")"},
    {ChartType::Steps3D, "Steps3D", "steps 3D (\"PASO 3D\")"},
    {ChartType::Steps, "Steps", "steps (\"PASO\", \"P\")"},
    {ChartType::Combined3D, "Combined3D", "combined 3D (\"COMBINADO 3D\")"},
    {ChartType::Combined, "Combined", "combined (\"COMBINADO\", \"C\")"},
    {ChartType::Pie, "Pie", "pie (\"T\", \"TORTA\", \"PIE\")"},
    {ChartType::Ring, "Ring", "ring, a pie with a hole (\"O\", \"ANILLO\")"},
});

// The code a text names, read without regard to blanks around it, case or accents:
//   a code as digits: "0" to "9", "14", "15";
//   the menu's kinds, with an optional " 2D" or " 3D": "BARRAS" (1, 3D 0), "LINEAS" (3,
//   3D 2), "AREAS" (5, 3D 4), "PASO" (7, 3D 6), "COMBINADO" (9, 3D 8), or their initials
//   "B", "L", "A", "P", "C";
//   "T", "TORTA" or "PIE": a pie (14); "O" or "ANILLO": a ring, a pie with a hole (15).
// A blank text names none (the chart keeps its kind): nullopt. Any other text is failure 5.
std::optional<int> ChartTypeFromText(StringView text);

}  // namespace brelmix::charts
