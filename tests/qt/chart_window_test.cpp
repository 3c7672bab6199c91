// The chart window on real Qt widgets: the chart drawn from a recordset (series,
// categories, titles), the grid, the menu and what each item does, Escape, the smallest
// size, and the window's picture.
#include <gtest/gtest.h>

#include <QAbstractSeries>
#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QCryptographicHash>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPieSeries>
#include <QPrinterInfo>
#include <QProcess>
#include <QTableWidget>
#include <QTest>
#include <QValueAxis>

#include "tests/qt/QtWindowsFixture.hpp"
#include "tests/support/FakeRecordset.hpp"

namespace brelmix::test {
namespace {

class QtChartTest : public QtWindowsTest {
 protected:
  QtChartTest() {
    std::vector<FakeRecordset::Row> rows;
    const struct {
      const char16_t* mes;
      const char16_t* zona;
      double valor;
    } data[] = {{u"ENE", u"Norte", 1200.5}, {u"ENE", u"Sur", 800},  {u"FEB", u"Norte", 1500}, {u"FEB", u"Sur", 950},
                {u"MAR", u"Norte", 1320},   {u"MAR", u"Sur", 1100}, {u"ABR", u"Norte", 1710}, {u"ABR", u"Sur", 1240}};
    for (const auto& d : data) rows.push_back({{u"Mes", d.mes}, {u"Zona", d.zona}, {u"Valor", d.valor}});
    ventas = std::make_shared<FakeRecordset>(std::vector<String>{u"Mes", u"Zona", u"Valor"}, rows);
  }

  // Ventas by month and zone, drawn as bars.
  QWidget* drawSales(clGraph& g) {
    g.IniciarGraficos(ventas, u"Ventas por zona", u"Primer cuatrimestre", u"Cifras en miles de pesos", u"Mes", u"Valor",
                      u"BARRAS", true);
    g.RSetGraBarras(u"Mes", u"Valor", u"Zona", false);
    settle();
    return qt::findWindow(u"FrmGra");
  }
  // The chart control: a chart view with the footnote below it.
  static QChartView* viewOf(QWidget* w) { return child(w, "MChar")->findChild<QChartView*>(); }
  static QChart* chartOf(QWidget* w) { return viewOf(w)->chart(); }
  static QAction* action(QWidget* w, const char* name) { return w->findChild<QAction*>(QString::fromLatin1(name)); }
  static QByteArray pictureHash(QWidget* w) {
    const QImage image = viewOf(w)->grab().toImage();
    return QCryptographicHash::hash(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()),
                                    QCryptographicHash::Md5);
  }

  std::shared_ptr<FakeRecordset> ventas;
};

TEST_F(QtChartTest, DrawsTheSeriesAndCategoriesOfTheGridWithItsTitles) {
  clGraph g;
  QWidget* w = drawSales(g);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Grafico"));
  EXPECT_TRUE(g.GraCargado());

  QChart* chart = chartOf(w);
  EXPECT_EQ(chart->title(), QStringLiteral("Ventas por zona / Primer cuatrimestre"));
  // The legend is the chart control's own, beside Qt's chart: every series in it.
  EXPECT_FALSE(chart->legend()->isVisible());
  QWidget* legend = child(w, "legend");
  ASSERT_NE(legend, nullptr);
  EXPECT_TRUE(legend->isVisible());
  EXPECT_EQ(legend->property("entries").toStringList(), (QStringList{"Norte", "Sur"}));
  ASSERT_EQ(chart->series().size(), 1);
  auto* bars = qobject_cast<QBarSeries*>(chart->series()[0]);
  ASSERT_NE(bars, nullptr);
  ASSERT_EQ(bars->count(), 2);
  EXPECT_EQ(bars->barSets()[0]->label(), QStringLiteral("Norte"));
  EXPECT_EQ(bars->barSets()[1]->label(), QStringLiteral("Sur"));
  EXPECT_EQ(bars->barSets()[0]->at(0), 1200.5);
  EXPECT_EQ(bars->barSets()[1]->at(3), 1240);
  auto* x = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->categories(), (QStringList{"ENE", "FEB", "MAR", "ABR"}));
  EXPECT_EQ(x->titleText(), QStringLiteral("Mes"));
  EXPECT_EQ(chart->axes(Qt::Vertical).value(0)->titleText(), QStringLiteral("Valor"));
  // Whole numbers on the value axis for these figures, in the regional symbols (point).
  auto* y = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
  ASSERT_NE(y, nullptr);
  EXPECT_EQ(y->labelFormat(), QStringLiteral("%.0f"));
  EXPECT_TRUE(chart->localizeNumbers());
  EXPECT_EQ(chart->locale().toString(1234567.0, 'f', 0), QStringLiteral("1,234,567"));
  auto* footnote = child<QLabel>(w, "footnote");
  EXPECT_TRUE(footnote->isVisible());
  EXPECT_EQ(footnote->text(), QStringLiteral("Cifras en miles de pesos"));

  // The grid: row 0 and column 0 are its fixed header row and column.
  auto* grid = child<QTableWidget>(w, "MFDat");
  EXPECT_TRUE(grid->isVisible());
  ASSERT_EQ(grid->columnCount(), 2);
  ASSERT_EQ(grid->rowCount(), 4);
  EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Sur"));
  EXPECT_EQ(grid->verticalHeaderItem(0)->text(), QStringLiteral("ENE"));
  EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("1,200.50"));
  EXPECT_NEAR(grid->verticalHeader()->width(), px(1300), 1);
  EXPECT_NEAR(grid->columnWidth(0), px(1400), 1);
  expectPicture(w, "chart.png");

  // Copy the data: the grid as tab-separated text with carriage returns.
  action(w, "MnuOpt3")->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(),
            QStringLiteral("\tNorte\tSur\t\rENE\t1,200.50\t800.00\t\rFEB\t1,500.00\t950.00\t\r"
                           "MAR\t1,320.00\t1,100.00\t\rABR\t1,710.00\t1,240.00\t\r"));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(QtChartTest, TheValueAxisWritesNumbersAsTheRegionalSettingsDo) {
  platform::setRegional(RegionalSettings::commaLocale());
  clGraph g;
  QWidget* w = drawSales(g);
  platform::resetRegional();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(chartOf(w)->locale().toString(1234567.5, 'f', 1), QStringLiteral("1.234.567,5"));
}

TEST_F(QtChartTest, TheMenuReadsAsDesignedAndEveryChartTypeLooksDifferent) {
  clGraph g;
  QWidget* w = drawSales(g);
  ASSERT_NE(w, nullptr);
  auto* bar = static_cast<QMainWindow*>(w)->menuBar();
  ASSERT_EQ(bar->actions().size(), 1);
  EXPECT_EQ(bar->actions()[0]->text(), QStringLiteral("&Opciones"));
  QStringList captions;
  for (QAction* a : bar->actions()[0]->menu()->actions())
    captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
  EXPECT_EQ(captions, (QStringList{"&Tipo de Gráfico", "&Copiar", "&Imprimir", "Copiar &Datos", "-", "&Salir"}));
  EXPECT_EQ(action(w, "MnuOpt1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
  EXPECT_EQ(action(w, "MnuOpt2")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
  const char* types[] = {"&Barras 2D", "Líneas &3D", "Líneas &2D",          "Areas 3D",           "Areas 2D",
                         "Paso 3D",    "Paso 2D",    "Barras 3D/Combinado", "Barras 2D/Combinado"};
  std::set<QByteArray> pictures;
  for (int i = 1; i <= 9; ++i) {
    QAction* item = action(w, ("MnuTip" + std::to_string(i)).c_str());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QString::fromUtf8(types[i - 1]));
    item->trigger();
    settle();
    EXPECT_EQ(chartOf(w)->series().isEmpty(), false);
    pictures.insert(pictureHash(w));
    QDir().mkpath(QStringLiteral(BRELMIX_SCREENSHOTS_DIR));
    viewOf(w)->grab().save(QStringLiteral(BRELMIX_SCREENSHOTS_DIR "/chart-type-%1.png").arg(i));
  }
  EXPECT_EQ(pictures.size(), 9u);
  // "Líneas &2D": one line a series; the pie of the host's type names draws one pie a series.
  action(w, "MnuTip3")->trigger();
  EXPECT_EQ(chartOf(w)->series()[0]->type(), QAbstractSeries::SeriesTypeLine);
  g.IniciarGraficos(ventas, u"", u"", u"", u"", u"", u"T");
  g.RSetGraBarras(u"Mes", u"Valor", u"Zona", false);
  settle();
  ASSERT_EQ(chartOf(w)->series().size(), 2);
  auto* pie = qobject_cast<QPieSeries*>(chartOf(w)->series()[0]);
  ASSERT_NE(pie, nullptr);
  EXPECT_EQ(pie->slices()[0]->label(), QStringLiteral("ENE: 1200.50"));
  pictures.insert(pictureHash(w));
  viewOf(w)->grab().save(QStringLiteral(BRELMIX_SCREENSHOTS_DIR "/chart-type-pie.png"));
  EXPECT_EQ(pictures.size(), 10u);
}

TEST_F(QtChartTest, CopiesThePicturePrintsItAndEscapeHides) {
  clGraph g;
  QWidget* w = drawSales(g);
  ASSERT_NE(w, nullptr);
  QApplication::clipboard()->clear();
  action(w, "MnuOpt1")->trigger();
  const QImage copied = QApplication::clipboard()->image();
  EXPECT_FALSE(copied.isNull());
  EXPECT_EQ(copied.size(), child(w, "MChar")->size());  // the chart with its legend and footnote

  // Printed to a PDF file: a landscape page (the chart is wider than high) that the chart
  // fills from side to side; the host is told the file's path.
  const String pdf = path("grafico.pdf");
  QString told;
  qt::setPrintedHook([&](const QString& file) { told = file; });
  qt::setPrintFile(pdf);
  action(w, "MnuOpt2")->trigger();
  qt::setPrintFile(u"");
  qt::setPrintedHook({});
  EXPECT_EQ(told, QString::fromStdU16String(pdf));
  QFile printed(QString::fromStdU16String(pdf));
  ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
  EXPECT_TRUE(printed.read(5) == "%PDF-");
  EXPECT_GT(printed.size(), 2000);
  printed.close();
  const QString png = QString::fromStdU16String(path("pagina"));
  ASSERT_EQ(QProcess::execute(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"),
                               QStringLiteral("-singlefile"), QString::fromStdU16String(pdf), png}),
            0);
  const QImage page(png + QStringLiteral(".png"));
  ASSERT_FALSE(page.isNull());
  QDir().mkpath(QStringLiteral(BRELMIX_SCREENSHOTS_DIR));
  page.save(QStringLiteral(BRELMIX_SCREENSHOTS_DIR "/chart-printed.png"));
  EXPECT_GT(page.width(), page.height());
  QRect inked;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (qGray(page.pixel(x, y)) < 250) inked |= QRect(x, y, 1, 1);
  EXPECT_GT(inked.width(), page.width() * 85 / 100);  // fitted, within the page's margins
  EXPECT_GT(inked.height(), page.height() / 2);

  QTest::keyClick(w, Qt::Key_Escape);
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(g.GraIniciado());  // hidden, still loaded
  g.DibujarGrafico(false, -1);
  EXPECT_TRUE(w->isVisible());
  action(w, "MnuOpt5")->trigger();
  EXPECT_FALSE(w->isVisible());
}

TEST_F(QtChartTest, PrintingWithoutAPrinterSaysSoAndNamesThePdfOption) {
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has a printer";
  const QByteArray before = qgetenv("BRELMIX_PRINT_PDF");
  qunsetenv("BRELMIX_PRINT_PDF");
  auto boxes = scriptBoxes();
  clGraph g;
  QWidget* w = drawSales(g);
  ASSERT_NE(w, nullptr);
  action(w, "MnuOpt2")->trigger();
  if (!before.isNull()) qputenv("BRELMIX_PRINT_PDF", before);
  ASSERT_EQ(boxes->shown.size(), 1u);
  EXPECT_EQ(boxes->shown[0].title, u"Error # 482");
  EXPECT_EQ(boxes->shown[0].flags, 16);
  EXPECT_EQ(boxes->shown[0].prompt,
            u"Error: No hay ninguna impresora disponible. Para imprimir el gráfico en un archivo PDF, indique la ruta "
            u"del archivo en la variable de entorno BRELMIX_PRINT_PDF");
}

TEST_F(QtChartTest, KeepsASmallestSizeAndGivesTheChartTheHeightTheGridLeaves) {
  clGraph g;
  QWidget* w = drawSales(g);
  ASSERT_NE(w, nullptr);
  w->resize(px(2000), px(2000));
  settle();
  EXPECT_GE(w->frameGeometry().width(), px(3000) - 1);
  EXPECT_GE(w->frameGeometry().height(), px(4000) - 1);
  QWidget* client = static_cast<QMainWindow*>(w)->centralWidget();
  QWidget* chart = child(w, "MChar");
  QWidget* grid = child(w, "MFDat");
  EXPECT_EQ(chart->geometry().width(), client->width());
  EXPECT_EQ(grid->width(), client->width());
  EXPECT_NEAR(grid->height(), px(2835), 1);
  EXPECT_NEAR(grid->y(), chart->height() + px(100), 1);
  EXPECT_NEAR(grid->y() + grid->height(), client->height(), 2);

  w->resize(px(12000), px(9000));
  settle();
  EXPECT_EQ(chart->width(), client->width());
  EXPECT_NEAR(grid->y() + grid->height(), client->height(), 2);
}

TEST_F(QtChartTest, AModalChartReturnsWhenTheUserClosesIt) {
  qt::setModalHook([](QWidget& window) {
    EXPECT_EQ(window.objectName(), QStringLiteral("FrmGra"));
    QTest::keyClick(&window, Qt::Key_Escape);
  });
  clGraph g;
  g.IniciarGraficos(Value(), u"Manual", u"", u"", u"", u"", u"O", false, true);
  g.LlenarGridMatriz(0, 1, u"Saldo");
  g.LlenarGridMatriz(1, 0, u"Caja");
  g.LlenarGridMatriz(1, 1, u"40");
  g.LlenarGridMatriz(2, 0, u"Bancos");
  g.LlenarGridMatriz(2, 1, u"60");
  g.DibujarGrafico(true, -1);
  QWidget* w = qt::findWindow(u"FrmGra");
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->isVisible());
  auto* ring = qobject_cast<QPieSeries*>(chartOf(w)->series().value(0));
  ASSERT_NE(ring, nullptr);
  EXPECT_GT(ring->holeSize(), 0.0);
  EXPECT_EQ(ring->count(), 2);
}

}  // namespace
}  // namespace brelmix::test
