// The loaders of clGraph: the grid each one writes from a recordset, the drawing that ends
// them, and the recordset copy they consume.
#include <gtest/gtest.h>

#include "tests/charts/ChartsFixture.hpp"

namespace brelmix::test {
namespace {

using Control = ChartWindow::Control;

TEST_F(ChartsTest, BarsGiveOneRowPerLabelAndOneColumnPerSeries) {
  auto rs = records({u"Cta", u"Valor", u"Serie"}, {{u"A", 10.0, u"X"}, {u"A", 20.5, u"Y"}, {u"B", 30.0, u"X"}});
  graph.IniciarGraficos(rs, u"Ventas");
  EXPECT_TRUE(graph.GraRsOpen());
  graph.RSetGraBarras(u"Cta", u"Valor", u"Serie", false);

  EXPECT_TRUE(box->shown.empty());
  // Drawn, then formatted for reading.
  EXPECT_EQ(grid(), (Grid{{"", "X", "Y"}, {"A", "10.00", "20.50"}, {"B", "30.00", ""}}));
  RecordingChartWindow& w = window();
  ASSERT_EQ(w.dataColumns(), 2);
  ASSERT_EQ(w.dataRows(), 2);
  EXPECT_EQ(w.seriesName(1), u"X");
  EXPECT_EQ(w.seriesName(2), u"Y");
  EXPECT_EQ(w.category(1), u"A");
  EXPECT_EQ(w.category(2), u"B");
  EXPECT_EQ(w.dataPoint(1, 2), 20.5);
  EXPECT_EQ(w.dataLabel(1, 2), u"20.50");
  EXPECT_EQ(w.dataPoint(2, 2), 0.0);  // B has no Y
  EXPECT_EQ(w.title(ChartWindow::Title::Chart), u"Ventas");

  EXPECT_TRUE(w.visible());
  EXPECT_TRUE(w.controlVisible(Control::Chart));
  EXPECT_TRUE(w.controlVisible(Control::Grid));
  EXPECT_TRUE(graph.GraCargado());
  // The copy is consumed: closed, and the caller's recordset left open.
  EXPECT_FALSE(graph.GraRsOpen());
  // Only the controller's clone is closed once drawn; the caller's recordset stays open.
  EXPECT_FALSE(rs->lastCloneOpen());
  EXPECT_TRUE(rs->isOpen());
}

TEST_F(ChartsTest, BarsGroupOnlyConsecutiveLabelsIgnoringPaddingAndMatchSeriesInAnyCase) {
  auto rs = records({u"Cta", u"Valor", u"Serie"},
                    {{u"A   ", 1.0, u"x"}, {u"A", 2.0, u" X "}, {u"B", 3.0, u"Y"}, {u"A", 4.0, u"Y"}});
  graph.IniciarGraficos(rs);
  graph.RSetGraBarras(u"Cta", u"Valor", u"Serie", false);
  // The padded label groups with the plain one; the second record's series matches the
  // first column, and its name is written again as it stands; A coming back opens a row.
  EXPECT_EQ(grid(), (Grid{{"", " X ", "Y"}, {"A   ", "2.00", ""}, {"B", "", "3.00"}, {"A", "", "4.00"}}));
}

TEST_F(ChartsTest, NullLabelsAreBlankNullValuesZeroNullSeriesOneAndPercentagesTimesAHundred) {
  auto rs = records({u"Cta", u"Valor", u"Serie"}, {{Null, 0.125, Null}, {u"B", Null, u"1"}});
  graph.IniciarGraficos(rs);
  graph.RSetGraBarras(u"Cta", u"Valor", u"Serie", true);
  // With the percentage flag 0.125 becomes 12.50; a null series is named "1", so the next record's
  // "1" joins that column, and its null value gives 0.00.
  EXPECT_EQ(grid(), (Grid{{"", "1"}, {"", "12.50"}, {"B", "0.00"}}));
  EXPECT_EQ(window().dataPoint(1, 1), 12.5);
}

TEST_F(ChartsTest, PieKeepsTheLastValueOfARunAndTakesItsChartType) {
  auto rs = records({u"Cta", u"Valor"}, {{u"Caja", 5.0}, {u"Caja", 7.0}, {u"Bancos", 2.0}});
  graph.IniciarGraficos(rs, u"Saldos", u"", u"", u"", u"", u"BARRAS");
  graph.RSetGraTorta(u"Cta", u"Valor", u"T", u"Saldo", false);
  EXPECT_EQ(graph.GraTipoGrafico(), u"T");
  // Consecutive records with one label keep only the last value, 7 for Caja, and the given type
  // "T" replaces the property.
  EXPECT_EQ(grid(), (Grid{{"", "Saldo"}, {"Caja", "7.00"}, {"Bancos", "2.00"}}));
  EXPECT_EQ(window().chartType(), ChartWindow::kPie);
  // A blank chart type keeps the property.
  graph.RSetGraTorta(u"Cta", u"Valor", u"  ", u"Saldo", false);
  EXPECT_EQ(graph.GraTipoGrafico(), u"T");
}

TEST_F(ChartsTest, ComparisonsWriteTwoSeriesOneRowPerRecord) {
  for (const char16_t* label : {u"Rset Compara", u"Rset Compara Fil"}) {
    SCOPED_TRACE(toUtf8(label));
    clGraph g;
    auto rs = records({u"Mes", u"Ppto", u"Real"}, {{u"ENE", 100.0, 90.0}, {u"ENE", 50.0, Null}});
    g.IniciarGraficos(rs);
    const bool fil = label == StringView(u"Rset Compara Fil");
    if (fil)
      g.RSetGraComparaFil(u"Mes", u"Ppto", u"Real", u"Presupuesto", u"Real", false);
    else
      g.RSetGraCompara(u"Mes", u"Ppto", u"Real", u"Presupuesto", u"Real", false);
    // Comparisons never group: both ENE records get their own row, and a null in the second series
    // gives 0.00.
    EXPECT_EQ(grid(), (Grid{{"", "Presupuesto", "Real"}, {"ENE", "100.00", "90.00"}, {"ENE", "50.00", "0.00"}}));
    EXPECT_FALSE(g.GraRsOpen());

    // A missing field is reported with the loader's label; the copy stays open.
    box->shown.clear();
    g.IniciarGraficos(rs);
    if (fil)
      g.RSetGraComparaFil(u"Mes", u"Ppto", u"NoEsta", u"P", u"R", false);
    else
      g.RSetGraCompara(u"Mes", u"Ppto", u"NoEsta", u"P", u"R", false);
    // The failure carries the loader's own label, and the clone stays open because the loader did
    // not get as far as consuming it.
    expectReported(3265, label);
    EXPECT_TRUE(g.GraRsOpen());
    box->shown.clear();
  }
}

TEST_F(ChartsTest, MonthsReadOneFieldPerPeriodWithTheClosingPeriodLast) {
  std::vector<String> fields{u"Cuenta"};
  std::vector<Value> row{u"1105"};
  const char16_t* months[] = {u"ENE", u"FEB", u"MAR", u"ABR", u"MAY", u"JUN", u"JUL",
                              u"AGO", u"SEP", u"OCT", u"NOV", u"DIC", u"CIE"};
  for (int i = 0; i < 13; ++i) {
    // Each period reads the field "S" plus its abbreviation, so periods 1 to 13 fill columns 1 to
    // 13 with CIE last.
    fields.push_back(u"S" + String(months[i]));
    row.push_back(double(i + 1));
  }
  auto rs = records(fields, {row});
  graph.IniciarGraficos(rs);
  graph.RSetGraMeses(u"Cuenta", false, 1, 13);
  ASSERT_EQ(grid().size(), 2u);
  EXPECT_EQ(grid()[0],
            (Strings{"", "ENE", "FEB", "MAR", "ABR", "MAY", "JUN", "JUL", "AGO", "SEP", "OCT", "NOV", "DIC", "CIE"}));
  EXPECT_EQ(grid()[1][0], "1105");
  EXPECT_EQ(grid()[1][12], "12.00");
  EXPECT_EQ(grid()[1][13], "13.00");

  // A part of the year starts at column 1.
  graph.IniciarGraficos(rs);
  // A partial range still starts at column 1, and the true flag multiplies by 100: 12 → 1,200.00.
  graph.RSetGraMeses(u"Cuenta", true, 12, 13);
  EXPECT_EQ(grid(), (Grid{{"", "DIC", "CIE"}, {"1105", "1,200.00", "1,300.00"}}));
}

TEST_F(ChartsTest, APeriodOutsideTheYearReadsAFieldNoRecordsetHas) {
  auto rs = records({u"Cuenta", u"SDIC"}, {{u"1105", 1.0}});
  graph.IniciarGraficos(rs);
  // Period 14 names a field this recordset lacks, so 3265 is reported after the DIC column was
  // written, and nothing is drawn.
  graph.RSetGraMeses(u"Cuenta", false, 12, 14);
  expectReported(3265, u"Rset Gra meses");
  EXPECT_EQ(grid()[0], (Strings{"", "DIC"}));  // what was written before stays
  EXPECT_EQ(redraws(), 0u);
  EXPECT_FALSE(graph.GraCargado());
}

TEST_F(ChartsTest, AnEmptyRecordsetIsToldAndNothingIsDrawn) {
  auto rs = records({u"Cta", u"Valor", u"Serie"}, {});
  graph.IniciarGraficos(rs);
  graph.RSetGraBarras(u"Cta", u"Valor", u"Serie", false);
  // An empty recordset gets a warning box instead of a failure report; nothing is drawn and the
  // clone stays open for another loader.
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].prompt, u"Para Crear el gráfico se requiere por lo menos un Registro!");
  EXPECT_EQ(box->shown[0].flags, 48);
  EXPECT_EQ(box->shown[0].title, u"No hay registros");
  EXPECT_EQ(redraws(), 0u);
  EXPECT_FALSE(window().visible());
  EXPECT_TRUE(graph.GraRsOpen());  // the copy stays open
  EXPECT_TRUE(rs->lastCloneOpen());
}

TEST_F(ChartsTest, ASecondLoaderWithoutNewDataDoesNothing) {
  auto rs = records({u"Cta", u"Valor"}, {{u"Caja", 5.0}});
  graph.IniciarGraficos(rs);
  graph.RSetGraTorta(u"Cta", u"Valor", u"", u"Saldo", false);
  const size_t before = calls().size();
  // Once the first loader has consumed the clone, later loaders record no calls and show no box
  // until IniciarGraficos is called again; a controller never started behaves the same.
  graph.RSetGraTorta(u"Cta", u"Valor", u"", u"Otro", false);
  graph.RSetGraBarras(u"Cta", u"Valor", u"Serie", false);
  EXPECT_EQ(callsSince(before), Strings{});
  EXPECT_TRUE(box->shown.empty());
  EXPECT_EQ(redraws(), 1u);
  // Before any IniciarGraficos, a loader does nothing either.
  clGraph fresh;
  fresh.RSetGraMeses(u"Cuenta", false, 1, 12);
  EXPECT_EQ(callsSince(before), Strings{});
}

TEST_F(ChartsTest, EachMemberReportsItsFailuresWithItsOwnLabel) {
  auto rs = records({u"Cta", u"Valor"}, {{u"A", 1.0}});
  graph.IniciarGraficos(rs);
  graph.RSetGraBarras(u"Cta", u"Valor", u"NoEsta", false);
  expectReported(3265, u"Rset barras");
  box->shown.clear();
  graph.RSetGraTorta(u"Cta", u"NoEsta", u"", u"Saldo", false);
  expectReported(3265, u"Rset Graph torta");
  box->shown.clear();
  // A failing clearGrid makes SetDefaultGra report 57 under its own label.
  displays->log.failures["clearGrid"] = 1;
  graph.SetDefaultGra();
  expectReported(57, u"Set default");

  box->shown.clear();
  clGraph other;
  // A failing load leaves the controller not started.
  displays->log.failures["load"] = 1;
  other.IniciaFrmGra(false);
  expectReported(57, u"inicia gráfico");
  EXPECT_FALSE(other.GraIniciado());
}

}  // namespace
}  // namespace brelmix::test
