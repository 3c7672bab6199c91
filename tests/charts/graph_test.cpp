// clGraph's own members: starting a chart, filling the grid by hand, drawing, the window's
// life, and the member reached by name.
#include <gtest/gtest.h>

#include "brelmix/Automation.hpp"
#include "tests/charts/ChartsFixture.hpp"

namespace brelmix::test {
namespace {

using Control = ChartWindow::Control;
using Title = ChartWindow::Title;

TEST_F(ChartsTest, StartingKeepsThePropertiesGivenBlankAndLoadsAResetWindow) {
  graph.GraTitulo(u"Antes");
  graph.GraNota(u"Nota previa");
  graph.GraVerLeyenda(true);
  auto rs = records({u"Cta"}, {{u"A"}});
  graph.IniciarGraficos(rs, u"Ventas", u"  ", u"", u"Meses", u"Pesos", u"LINEAS", false);
  EXPECT_EQ(graph.GraTitulo(), u"Ventas");
  EXPECT_EQ(graph.GraSubTitulo(), u"");
  EXPECT_EQ(graph.GraNota(), u"Nota previa");
  EXPECT_EQ(graph.GraTituloX(), u"Meses");
  EXPECT_EQ(graph.GraTituloY(), u"Pesos");
  EXPECT_EQ(graph.GraTipoGrafico(), u"LINEAS");
  EXPECT_TRUE(graph.GraVerLeyenda());  // false leaves it
  EXPECT_TRUE(graph.GraIniciado());
  EXPECT_EQ(rs->clones(), 1);
  // Loaded, not shown, controls hidden; the grid 2 x 2 and the chart one row of two zeros.
  RecordingChartWindow& w = window();
  EXPECT_TRUE(w.loaded());
  EXPECT_FALSE(w.visible());
  EXPECT_FALSE(w.controlVisible(Control::Chart));
  EXPECT_FALSE(w.controlVisible(Control::Grid));
  EXPECT_EQ(grid(), (Grid{{"", ""}, {"", ""}}));
  EXPECT_EQ(w.dataColumns(), 2);
  EXPECT_EQ(w.dataRows(), 1);
  EXPECT_EQ(w.dataLabel(1, 2), u"0");

  // With manual data no copy is taken, and a second start reuses the window.
  graph.IniciarGraficos(Value(), u"", u"", u"", u"", u"", u"", true, true);
  EXPECT_EQ(rs->clones(), 1);
  EXPECT_TRUE(graph.GraRsOpen());  // the first copy is still there
  EXPECT_EQ(displays->made, 1);
}

TEST_F(ChartsTest, AValueThatHoldsNoRecordsetIsReportedWhileStarting) {
  struct Cases {
    Value value;
    int32_t number;
  };
  const Cases cases[] = {{Value(), 91}, {Value(u"rs"), 13}, {Value(std::make_shared<clGraph>()), 13}};
  for (const auto& c : cases) {
    box->shown.clear();
    graph.IniciarGraficos(c.value, u"T");
    expectReported(c.number, u"iniciando");
    EXPECT_FALSE(graph.GraRsOpen());
  }
  EXPECT_EQ(graph.GraTitulo(), u"T");  // the steps before the failure stay done
}

TEST_F(ChartsTest, FillingByHandGrowsTheGridAndNoneRewritesTheLastText) {
  graph.LlenarGridMatriz(0, 1, u"Ventas");  // loads the window first
  EXPECT_TRUE(graph.GraIniciado());
  graph.LlenarGridMatriz(5, 3, u"x");
  EXPECT_EQ(window().gridRows(), 6);
  EXPECT_EQ(window().gridCols(), 4);
  graph.LlenarGridMatriz(1, 1, u" NONE ");
  EXPECT_EQ(window().cellText(1, 1), u"x");
  EXPECT_EQ(window().cellText(0, 1), u"Ventas");
  EXPECT_TRUE(box->shown.empty());

  graph.LlenarGridMatriz(-1, 0, u"y");
  expectReported(381, u"CARGANDO DATOS DEL GRAFICO");
}

TEST_F(ChartsTest, DrawingByHandAppliesTheTextsTheTypeAndTheColumnWidth) {
  graph.IniciarGraficos(Value(), u"Ventas", u"2024", u"Cifras en pesos", u"Mes", u"Valor", u"Areas 3D", true, true);
  graph.LlenarGridMatriz(0, 1, u"Norte");
  graph.LlenarGridMatriz(1, 0, u"ENE");
  graph.LlenarGridMatriz(1, 1, u"1234.5");
  graph.LlenarGridMatriz(2, 0, u"FEB");
  graph.LlenarGridMatriz(2, 1, u"n/d");
  graph.DibujarGrafico(false, 2000);

  RecordingChartWindow& w = window();
  EXPECT_EQ(w.chartType(), 4);
  EXPECT_EQ(w.title(Title::Chart), u"Ventas / 2024");
  EXPECT_EQ(w.title(Title::Footnote), u"Cifras en pesos");
  EXPECT_EQ(w.title(Title::XAxis), u"Mes");
  EXPECT_EQ(w.title(Title::YAxis), u"Valor");
  EXPECT_TRUE(w.legendVisible());
  EXPECT_EQ(w.dataPoint(1, 1), 1234.5);
  EXPECT_EQ(w.dataPoint(2, 1), 0.0);  // not a number
  EXPECT_EQ(grid(), (Grid{{"", "Norte"}, {"ENE", "1,234.50"}, {"FEB", "n/d"}}));
  EXPECT_EQ(w.columnWidth(0), 1300);
  EXPECT_EQ(w.columnWidth(1), 2000);
  EXPECT_TRUE(graph.GraCargado());
  EXPECT_EQ(calls().back(), "show");

  // Drawn again from the formatted grid (grouping read back) and shown modally; the
  // user's choice from the menu stays while GraTipoGrafico is blank.
  graph.GraTipoGrafico(u"");
  w.events->chartTypeChosen(3);
  w.modalUser = [&](RecordingChartWindow& shown) {
    EXPECT_TRUE(graph.GraCargado());
    shown.events->keyDown(27);
  };
  graph.DibujarGrafico(true, -1);
  EXPECT_EQ(w.chartType(), 3);
  EXPECT_EQ(w.dataPoint(1, 1), 1234.5);
  EXPECT_EQ(w.columnWidth(1), 1400);
  EXPECT_FALSE(w.visible());  // the user closed it with Escape
  EXPECT_TRUE(box->shown.empty());
}

TEST_F(ChartsTest, AnUnknownChartTypeIsReportedAndNothingIsDrawn) {
  graph.IniciarGraficos(Value(), u"", u"", u"", u"", u"", u"Radar", false, true);
  graph.DibujarGrafico(false, -1);
  expectReported(5, u"DIBUJANDO GRAFICO");
  EXPECT_FALSE(graph.GraCargado());
  EXPECT_FALSE(window().visible());
  EXPECT_EQ(redraws(), 0u);
}

TEST_F(ChartsTest, AFailedDrawingLeavesTheChartNotLoaded) {
  graph.IniciarGraficos(Value(), u"", u"", u"", u"", u"", u"", false, true);
  graph.DibujarGrafico(false, -1);
  ASSERT_TRUE(graph.GraCargado());
  displays->log.failures["setCellText"] = 1;
  graph.LlenarGridMatriz(1, 1, u"5");  // the write fails and is reported
  displays->log.failures["setChartType"] = 1;
  graph.GraTipoGrafico(u"L");
  box->shown.clear();
  graph.DibujarGrafico(false, -1);
  expectReported(57, u"DIBUJANDO GRAFICO");
  EXPECT_FALSE(graph.GraCargado());
}

TEST_F(ChartsTest, TheWindowIsUnloadedOnRequestAndOnRelease) {
  auto rs = records({u"Cta"}, {{u"A"}});
  {
    clGraph g;
    g.IniciarGraficos(rs);
    g.IniciaFrmGra(true);
    EXPECT_FALSE(g.GraIniciado());
    EXPECT_EQ(calls().back(), "unload");
    EXPECT_TRUE(g.GraRsOpen());
    // Drawing again loads a new window.
    g.SetDefaultGra();  // nothing without a window
    EXPECT_EQ(calls().back(), "unload");
    g.IniciarGraficos(rs);
    EXPECT_EQ(displays->made, 2);
  }
  EXPECT_EQ(calls().back(), "unload");
  EXPECT_FALSE(rs->lastCloneOpen());  // released with its holder
  EXPECT_TRUE(box->shown.empty());
}

TEST_F(ChartsTest, HostsReachTheControllerByName) {
  std::shared_ptr<Object> g = CreateObject(u"Brelmix.clGraph");
  auto rs = records({u"Cta", u"Valor", u"Serie"}, {{u"A", 3.0, u"X"}});
  std::vector<Value> start{Value(std::shared_ptr<Object>(rs)), Value(u"Ventas")};
  g->Invoke(u"IniciarGraficos", CallKind::Method, start);
  std::vector<Value> load{Value(u"Cta"), Value(u"Valor"), Value(u"Serie"), Value(false)};
  g->Invoke(u"RSetGraBarras", CallKind::Method, load);
  std::vector<Value> none;
  EXPECT_EQ(g->Invoke(u"GraCargado", CallKind::PropertyGet, none), Value(true));
  EXPECT_EQ(g->Invoke(u"GraTitulo", CallKind::PropertyGet, none), Value(u"Ventas"));
  EXPECT_EQ(grid(), (Grid{{"", "X"}, {"A", "3.00"}}));
  EXPECT_TRUE(box->shown.empty());
}

}  // namespace
}  // namespace brelmix::test
