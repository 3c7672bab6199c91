// The windows on a real X server, checked in pictures of the screen (not the windows' own
// renderings): the progress window's sub-bar, the palette's sliders, chart windows that
// cascade, a legend that shows every series, Qt's own texts in Spanish.
#include <gtest/gtest.h>

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <map>
#include <set>

#include "ScreenShot.hpp"
#include "brelmix/brelmix.hpp"
#include "brelmix/qt/Qt.hpp"
#include "tests/qt/QtWindowsFixture.hpp"
#include "tests/support/FakeRecordset.hpp"

namespace brelmix::test {
namespace {

class OnScreenTest : public QtWindowsTest {
 protected:
  // Waits until the window is on the screen and painted there.
  static void onScreen(QWidget* w) {
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    settle();
    QTest::qWait(200);
    settle();
  }
  // How many pixels of the picture's area have that colour.
  static int count(const QImage& image, const QRect& area, QColor colour) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (image.pixelColor(x, y) == colour) ++n;
    return n;
  }
  // How many pixels of the area are of a bar's blue fill.
  static int filled(const QImage& image, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.blue() > c.red() + 60) ++n;
      }
    return n;
  }
};

TEST_F(OnScreenTest, TheSubBarShowsOnTheScreenAsInTheWindowsPicture) {
  clBarPgs bar;
  bar.IniciarBar(u"Cierre de mes", 200, true);
  bar.SetPosition(600, 900);
  bar.SubBarIniciar(10);
  for (int i = 0; i < 5; ++i) bar.SubBarIncre();
  for (int i = 0; i < 120; ++i) bar.Incrementar();
  QWidget* w = qt::findWindow(u"FrmBar");
  onScreen(w);
  EXPECT_EQ(w->frameGeometry().topLeft(), QPoint(px(900), px(600)));

  const QImage screen = grabScreen(w->frameGeometry());
  ASSERT_FALSE(screen.isNull());
  const QImage own = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  screen.save(QStringLiteral(BRELMIX_SCREENSHOTS_DIR "/screen-FrmBar.png"));
  ASSERT_EQ(screen.size(), own.size());

  // The sub-bar, on the screen: its left half in the bar's colour, its right half not, and
  // every pixel as in the window's picture.
  auto* sub = child<QProgressBar>(w, "Pb2");
  ASSERT_TRUE(sub->isVisible());
  EXPECT_EQ(sub->value(), 50);
  const QRect area = sub->geometry();
  EXPECT_EQ(area, QRect(0, px(1260), px(4980), px(135)));
  const QRect left(area.left() + 2, area.top() + 2, area.width() / 2 - 6, area.height() - 4);
  const QRect right(area.left() + area.width() / 2 + 4, area.top() + 2, area.width() / 2 - 6, area.height() - 4);
  EXPECT_GT(filled(screen, left), left.width() * left.height() * 3 / 4);
  EXPECT_EQ(filled(screen, right), 0);
  int differ = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (screen.pixel(x, y) != own.pixel(x, y)) ++differ;
  EXPECT_EQ(differ, 0);
  // The main bar at 60%.
  auto* main = child<QProgressBar>(w, "Pb1");
  const QRect mainArea = main->geometry();
  const QRect mainLeft(mainArea.left() + 3, mainArea.top() + 3, mainArea.width() / 2, mainArea.height() - 6);
  EXPECT_GT(filled(screen, mainLeft), mainLeft.width() * mainLeft.height() * 3 / 4);
}

TEST_F(OnScreenTest, ThePaletteOpensWithTheSlidersAtTheGivenColourAndAWhiteSample) {
  std::array<int, 3> sliders{-1, -1, -1};
  QColor sampleOnScreen;
  qt::setModalHook([&](QWidget& dialog) {
    onScreen(&dialog);
    const char* names[] = {"HScroll1", "HScroll2", "HScroll3"};
    for (int i = 0; i < 3; ++i) sliders[static_cast<size_t>(i)] = child<QScrollBar>(&dialog, names[i])->value();
    QWidget* sample = child(&dialog, "ShaMue");
    const QRect r(sample->mapTo(&dialog, QPoint(0, 0)), sample->size());
    const QImage screen = grabScreen(dialog.frameGeometry());
    screen.save(QStringLiteral(BRELMIX_SCREENSHOTS_DIR "/screen-FrmPal.png"));
    sampleOnScreen = screen.pixelColor(r.center());
    // The user moves the blue slider one step to the right.
    child<QScrollBar>(&dialog, "HScroll3")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    child<QPushButton>(&dialog, "CmdAce")->click();
  });
  clPaleta pal;
  pal.ShowPaleta(255 + 256 * 128 + 65536 * 64);
  EXPECT_EQ(sliders, (std::array<int, 3>{255, 128, 64}));
  EXPECT_EQ(sampleOnScreen, QColor(255, 255, 255));
  EXPECT_EQ(pal.palColor(), 255 + 256 * 128 + 65536 * 65);  // mixed from the given colour
}

TEST_F(OnScreenTest, QtsOwnDialogsSpeakSpanish) {
  QStringList captions;
  qt::setModalHook([&](QWidget& window) {
    if (auto* colours = qobject_cast<QColorDialog*>(&window)) {
      for (QAbstractButton* b : colours->findChild<QDialogButtonBox*>()->buttons()) captions << b->text();
      colours->reject();
      return;
    }
    child<QPushButton>(&window, "CmdPal")->click();
    child<QPushButton>(&window, "CmdCan")->click();
  });
  clPaleta pal;
  pal.ShowPaleta(-1);
  captions.sort();
  EXPECT_EQ(captions, (QStringList{"Aceptar", "Cancelar"})) << captions.join(u' ').toStdString();
}

// The message window and the photo viewer on the screen, each as its own picture shows it.
TEST_F(OnScreenTest, TheMessageWindowAndTheViewerShowOnTheScreen) {
  clMssge msg;
  msg.IniciaForMsg(u"Generando el informe mensual, un momento por favor...");
  QWidget* m = qt::findWindow(u"FrmMsg");
  onScreen(m);
  QImage shot = grabScreen(m->frameGeometry());
  shot.save(QStringLiteral(BRELMIX_SCREENSHOTS_DIR "/screen-FrmMsg.png"));
  EXPECT_EQ(shot, m->grab().toImage().convertToFormat(QImage::Format_RGB32));
  msg.FinBarMsg();
  settle();

  clVisFot visor;
  visor.ShowVisor(fromUtf8(BRELMIX_SOURCE_DIR "/examples/fotos/"), u"Ana María Gómez Restrepo", u"ana.bmp",
                  u"ana-firma.bmp");
  QWidget* v = qt::findWindow(u"FrmFfo");
  onScreen(v);
  shot = grabScreen(v->frameGeometry());
  shot.save(QStringLiteral(BRELMIX_SCREENSHOTS_DIR "/screen-FrmFfo.png"));
  EXPECT_EQ(shot, v->grab().toImage().convertToFormat(QImage::Format_RGB32));
  visor.UnloadVisor();
}

class ChartsOnScreenTest : public OnScreenTest {
 protected:
  // A chart of `series` series over two categories, with its legend.
  static std::shared_ptr<FakeRecordset> sales(int series) {
    std::vector<FakeRecordset::Row> rows;
    for (const char16_t* mes : {u"ENE", u"FEB"})
      for (int s = 1; s <= series; ++s)
        rows.push_back({{u"Mes", mes},
                        {u"Serie", String(u"Serie ") + (s < 10 ? u"0" : u"") + fromUtf8(std::to_string(s))},
                        {u"Valor", 100.0 * s}});
    return std::make_shared<FakeRecordset>(std::vector<String>{u"Mes", u"Serie", u"Valor"}, rows);
  }
  static QWidget* draw(clGraph& g, int series) {
    g.IniciarGraficos(sales(series), u"Ventas", u"", u"", u"Mes", u"Valor", u"BARRAS", true);
    g.RSetGraBarras(u"Mes", u"Valor", u"Serie", false);
    settle();
    return g.GraCargado() ? qt::findWindow(u"FrmGra") : nullptr;
  }
};

TEST_F(ChartsOnScreenTest, ALegendShowsAllItsSeriesEachInItsColour) {
  // On the screen, inside the legend: how many pixels of each series' colour.
  std::map<QRgb, int> single;
  for (int series : {12, 24}) {
    SCOPED_TRACE(series);
    clGraph g;
    QWidget* w = draw(g, series);
    onScreen(w);
    QWidget* legend = child(w, "legend");
    ASSERT_NE(legend, nullptr);
    ASSERT_TRUE(legend->isVisible());
    QStringList names;
    for (int s = 1; s <= series; ++s) names << QStringLiteral("Serie %1").arg(s, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(legend->property("entries").toStringList(), names);

    const QImage screen = grabScreen(w->frameGeometry());
    screen.save(QStringLiteral(BRELMIX_SCREENSHOTS_DIR "/screen-legend-%1.png").arg(series));
    QWidget* chartBox = child(w, "MChar");
    const QRect chart(chartBox->mapTo(w, QPoint(0, 0)), chartBox->size());
    const QRect legendArea(legend->mapTo(w, QPoint(0, 0)), legend->size());
    EXPECT_TRUE(chart.contains(legendArea));
    EXPECT_GT(legendArea.width(), 0);

    auto* bars = qobject_cast<QBarSeries*>(chartBox->findChild<QChartView*>()->chart()->series().value(0));
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->count(), series);
    std::set<QRgb> distinct;
    for (int s = 0; s < series; ++s) distinct.insert(bars->barSets()[s]->color().rgb());
    // Twelve colours, used up before any repeats.
    EXPECT_EQ(distinct.size(), 12u);
    for (int s = 0; s < series; ++s) EXPECT_EQ(bars->barSets()[s]->color(), bars->barSets()[s % 12]->color());
    for (QRgb colour : distinct) {
      const int n = count(screen, legendArea, QColor(colour));
      if (series == 12) {
        EXPECT_GT(n, 20) << std::hex << colour;  // a mark of a few pixels square
        single[colour] = n;
      } else {
        EXPECT_GE(n, 2 * single[colour] - 4) << std::hex << colour;  // two series each
      }
    }
  }
}

TEST_F(ChartsOnScreenTest, ChartWindowsCascade) {
  clGraph first, second, third;
  QWidget* a = draw(first, 3);
  onScreen(a);
  const QRect screen = a->screen()->availableGeometry();
  const QPoint centred((screen.width() - a->frameGeometry().width()) / 2,
                       (screen.height() - a->frameGeometry().height()) / 2);
  EXPECT_LE((a->frameGeometry().topLeft() - centred).manhattanLength(), 2);
  QWidget* b = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("FrmGra") && w != a) b = w;
  EXPECT_EQ(b, nullptr);
  draw(second, 2);
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("FrmGra") && w != a && w->isVisible()) b = w;
  onScreen(b);
  const QPoint step(px(450), px(450));
  EXPECT_EQ(b->frameGeometry().topLeft(), a->frameGeometry().topLeft() + step);
  // On the screen: the strip of the first window above the second one is the first
  // window's own top (its menu), not hidden.
  const QImage shot = grabScreen();
  shot.save(QStringLiteral(BRELMIX_SCREENSHOTS_DIR "/screen-cascade.png"));
  const QImage own = a->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRect strip(0, 0, a->width(), step.y());
  EXPECT_EQ(shot.copy(strip.translated(a->frameGeometry().topLeft())), own.copy(strip));

  // Once the others are closed, a new one is centred again.
  a->close();
  b->close();
  settle();
  draw(third, 2);
  QWidget* c = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("FrmGra") && w->isVisible()) c = w;
  onScreen(c);
  EXPECT_LE((c->frameGeometry().topLeft() - centred).manhattanLength(), 2);
}

}  // namespace
}  // namespace brelmix::test
