// The chart rules on their own: chart type names, period names, the heading, the grid's
// format and its text.
#include <gtest/gtest.h>

#include "charts/chart_types.hpp"
#include "charts/drawing.hpp"
#include "charts/grid_layout.hpp"
#include "charts/period_names.hpp"
#include "tests/support/Failure.hpp"
#include "tests/support/Platform.hpp"
#include "tests/support/RecordingChartWindow.hpp"

namespace brelmix::test {
namespace {

// Digit codes 0 to 15 pass through trimmed; names and initials are matched in any case, with or
// without accents, and a "3D" name gives the code one below its 2D form, as Barras 2D 1 and BARRAS
// 3D 0.
TEST(ChartTypeText, NamesCodesKindsAndInitials) {
  const std::pair<const char16_t*, int> cases[] = {
      {u"0", 0},         {u" 3 ", 3},       {u"9", 9},    {u"14", 14},     {u"15", 15},       {u"barras", 1},
      {u"Barras 2D", 1}, {u"BARRAS 3D", 0}, {u"b", 1},    {u"Líneas", 3},  {u"LINEAS 3D", 2}, {u"L 3D", 2},
      {u"Áreas", 5},     {u"areas 3d", 4},  {u"Paso", 7}, {u"PASO 3D", 6}, {u"Combinado", 9}, {u"C 3D", 8},
      {u"T", 14},        {u"Torta", 14},    {u"PIE", 14}, {u"O", 15},      {u"anillo", 15},
  };
  for (const auto& [text, code] : cases) {
    SCOPED_TRACE(toUtf8(text));
    EXPECT_EQ(charts::ChartTypeFromText(text), code);
  }
  // A blank text gives no type, while an unknown name, "10", or "-1" raises failure 5.
  EXPECT_EQ(charts::ChartTypeFromText(u"  "), std::nullopt);
  for (const char16_t* unknown : {u"10", u"Radar", u"BARRAS 4D", u"BX", u"-1"}) {
    SCOPED_TRACE(toUtf8(unknown));
    EXPECT_EQ(test::failureNumber([&] { charts::ChartTypeFromText(unknown); }), 5);
  }
}

TEST(ChartPeriodNames, MonthsThenTheClosingPeriodElseNone) {
  const char16_t* names[] = {u"ENE", u"FEB", u"MAR", u"ABR", u"MAY", u"JUN", u"JUL",
                             u"AGO", u"SEP", u"OCT", u"NOV", u"DIC", u"CIE"};
  // Periods 1 to 12 are the months and 13 the closing period; 0 and 14 both give "NONE".
  for (int p = 1; p <= 13; ++p) EXPECT_EQ(charts::PeriodAbbreviation(p), names[p - 1]);
  EXPECT_EQ(charts::PeriodAbbreviation(0), u"NONE");
  EXPECT_EQ(charts::PeriodAbbreviation(14), u"NONE");
}

TEST(ChartHeading, JoinsTitleAndSubtitleOnlyWhenBothAreGiven) {
  // The " / " joiner appears only when both parts are non-blank; a blank subtitle is dropped, not
  // kept as spaces.
  EXPECT_EQ(charts::ChartHeading(u"Ventas", u"2024"), u"Ventas / 2024");
  EXPECT_EQ(charts::ChartHeading(u"Ventas", u"  "), u"Ventas");
  EXPECT_EQ(charts::ChartHeading(u"", u"2024"), u"2024");
}

class ChartGridTest : public PlatformTest {
 protected:
  // The window is loaded before any cell is written.
  ChartGridTest() : w(log) { w.load(); }
  DisplayLog log;
  RecordingChartWindow w;
};

TEST_F(ChartGridTest, FormatsNumbersWithTheRegionalSymbolsAndLeavesOtherTexts) {
  charts::WriteCell(w, 1, 2, u"12345.5");
  charts::WriteCell(w, 2, 1, u"abc");
  charts::WriteCell(w, 2, 0, u"7");  // labels are not formatted
  // Only cells outside row 0 and column 0 that read as numbers get two decimals and grouping
  // ("12345.5" → "12,345.50"); column 0 gets 1300 and the others the given width rounded, 1999.6 →
  // 2000.
  charts::FormatGrid(w, 1999.6);
  EXPECT_EQ(w.grid(), (std::vector<std::vector<std::string>>{{"", "", ""}, {"", "", "12,345.50"}, {"7", "abc", ""}}));
  EXPECT_EQ(w.columnWidth(0), 1300);
  EXPECT_EQ(w.columnWidth(2), 2000);

  useCommaLocale();
  w.setCellText(1, 1, u"-0,5");
  w.setCellText(1, 2, u"12345,5");
  // A negative width leaves the data columns at 1400, and the comma locale swaps both symbols;
  // ValueText uses the locale's decimal comma but no grouping.
  charts::FormatGrid(w, -1);
  EXPECT_EQ(w.cellText(1, 1), u"-0,50");
  EXPECT_EQ(w.cellText(1, 2), u"12.345,50");
  EXPECT_EQ(w.columnWidth(1), 1400);
  EXPECT_EQ(charts::ValueText(12345.5), u"12345,5");
}

TEST_F(ChartGridTest, CopiesCellsEachFollowedByATabAndRowsEndedByACarriageReturn) {
  w.setCellText(0, 1, u"Ventas");
  w.setCellText(1, 0, u"ENE");
  w.setCellText(1, 1, u"100");
  // Every cell, the last of a row included, is followed by a tab, and each row ends with a
  // carriage return.
  EXPECT_EQ(charts::GridText(w), u"\tVentas\t\rENE\t100\t\r");
}

}  // namespace
}  // namespace brelmix::test
