// The brelmix host on a real X server: runs that end by themselves, the end-of-run wait
// that sleeps until the user closes the last window that waits for them, and the monthly
// report's charts (cascading, printed to a PDF whose path the host tells). The user's keys
// come from xdotool, through the X server.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <optional>

#include <sstream>
#include "ScreenShot.hpp"

namespace brelmix::test {
namespace {

// The host's processor time so far (user and system), in seconds.
double cpuSeconds(qint64 pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The fields after the command's name, which ends with the last ')'.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  unsigned long long utime = 0, stime = 0;
  for (int i = 3; fields >> field; ++i) {
    if (i == 14) utime = std::stoull(field);
    if (i == 15) {
      stime = std::stoull(field);
      break;
    }
  }
  return static_cast<double>(utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// xdotool's answer, trimmed; nothing when it fails.
std::optional<QString> xdotool(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral("xdotool"), args);
  if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return std::nullopt;
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The visible windows of that title, as X window ids.
QStringList windowsNamed(const QString& title) {
  const QString ids =
      xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), title})
          .value_or(QString());
  return ids.isEmpty() ? QStringList() : ids.split(u'\n');
}

// Gives a window the keyboard focus and presses keys there, as the user does.
bool press(const QString& window, const QString& keys) {
  return xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}) &&
         xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("50"), keys});
}

QRect geometryOf(const QString& window) {
  const QString shell =
      xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window}).value_or(QString());
  QRect r;
  for (const QString& line : shell.split(u'\n')) {
    const QString value = line.section(u'=', 1);
    if (line.startsWith(QLatin1String("X="))) r.moveLeft(value.toInt());
    if (line.startsWith(QLatin1String("Y="))) r.moveTop(value.toInt());
    if (line.startsWith(QLatin1String("WIDTH="))) r.setWidth(value.toInt());
    if (line.startsWith(QLatin1String("HEIGHT="))) r.setHeight(value.toInt());
  }
  return r;
}

class HostOnScreenTest : public ::testing::Test {
 protected:
  HostOnScreenTest() {
    host.setWorkingDirectory(QStringLiteral(BRELMIX_SOURCE_DIR));
    host.setProcessChannelMode(QProcess::SeparateChannels);
  }
  ~HostOnScreenTest() override {
    if (host.state() != QProcess::NotRunning) {
      host.kill();
      host.waitForFinished(5000);
    }
  }
  void start(const QStringList& args) {
    host.start(QStringLiteral(BRELMIX_CLI_PATH), args);
    ASSERT_TRUE(host.waitForStarted(10000));
    host.closeWriteChannel();
  }
  // Waits until the host's error output holds the text.
  bool told(const QString& text, int seconds = 60) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < seconds * 1000) {
      err += QString::fromUtf8(host.readAllStandardError());
      if (err.contains(text)) return true;
      if (host.state() == QProcess::NotRunning) return false;
      host.waitForReadyRead(200);
    }
    return false;
  }
  // Waits for the host to end; its exit status, -1 when it does not end in time.
  int ended(int seconds = 30) {
    if (!host.waitForFinished(seconds * 1000)) return -1;
    out += QString::fromUtf8(host.readAllStandardOutput());
    err += QString::fromUtf8(host.readAllStandardError());
    return host.exitStatus() == QProcess::NormalExit ? host.exitCode() : -1;
  }
  // The host's share of one processor over a few seconds of waiting.
  double idleShare(double seconds = 4) {
    const double before = cpuSeconds(host.processId());
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(static_cast<int>(seconds * 1000));
    const double used = cpuSeconds(host.processId()) - before;
    const double share = used / (clock.elapsed() / 1000.0);
    std::printf("host's processor time while it waits: %.3f s over %.1f s (%.2f %%)\n", used, clock.elapsed() / 1000.0,
                100 * share);
    return share;
  }

  QProcess host;
  QString out, err;
};

TEST_F(HostOnScreenTest, TheToursEndByThemselvesOnADisplay) {
  // The progress window stays open at the end of the windows' tour: it takes no input and
  // does not hold the run.
  start({QStringLiteral("--palette"), QStringLiteral("64,128,192"), QStringLiteral("-f"),
         QStringLiteral("examples/windows.bas")});
  EXPECT_EQ(ended(), 0) << err.toStdString();
  EXPECT_EQ(out, QStringLiteral("%1\n").arg(64 + 128 * 256 + 192 * 65536));
  EXPECT_FALSE(err.contains(QLatin1String("close the windows"))) << err.toStdString();

  start({QStringLiteral("-f"), QStringLiteral("examples/progress.bas")});
  EXPECT_EQ(ended(), 0) << err.toStdString();
  EXPECT_EQ(out.section(u'\n', -2), QStringLiteral("300\n"));
}

TEST_F(HostOnScreenTest, TheEndOfARunSleepsUntilTheUserClosesTheViewer) {
  QTemporaryDir dir;
  const QString script = dir.filePath(QStringLiteral("visor.bas"));
  QFile file(script);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "clBarPgs.IniciarBar \"Cargando fotos\", 10, True\n"
      "clMssge.IniciaForMsg \"Un momento\"\n"
      "clVisFot.ShowVisor \"examples\\fotos\\\", \"Ana Maria\", \"ana.bmp\", \"ana-firma.bmp\"\n");
  file.close();
  start({QStringLiteral("-f"), script});
  ASSERT_TRUE(told(QStringLiteral("close the windows to quit"))) << err.toStdString();
  QTest::qWait(500);
  EXPECT_LT(idleShare(), 0.05);
  ASSERT_EQ(host.state(), QProcess::Running);

  const QStringList viewers = windowsNamed(QStringLiteral("Visor de Fotos y Firmas"));
  ASSERT_EQ(viewers.size(), 1);
  ASSERT_TRUE(press(viewers[0], QStringLiteral("Escape")));
  // The progress and message windows still open do not hold the run.
  EXPECT_EQ(ended(10), 0) << err.toStdString();
}

// With pictures of its windows on a display, the progress window on the screen shows
// exactly what its picture shows: both bars at their values.
TEST_F(HostOnScreenTest, TheProgressWindowOnTheScreenIsAsItsPicture) {
  QTemporaryDir dir;
  const QString script = dir.filePath(QStringLiteral("barra.bas"));
  QFile file(script);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "clBarPgs.IniciarBar \"Cierre de mes\", 200, True\n"
      "clBarPgs.SetPosition 0, 0\n"
      "clBarPgs.SubBarIniciar 10\n"
      "For i = 1 To 120\n  clBarPgs.Incrementar\nNext\n"
      "For i = 1 To 5\n  clBarPgs.SubBarIncre\nNext\n"
      "clVisFot.ShowVisor \"examples\\fotos\\\", \"Ana\", \"ana.bmp\", \"ana-firma.bmp\"\n");
  file.close();
  const QString pictures = dir.filePath(QStringLiteral("pictures"));
  start({QStringLiteral("--window-pictures"), pictures, QStringLiteral("-f"), script});
  ASSERT_TRUE(told(QStringLiteral("close the windows to quit"))) << err.toStdString();
  QTest::qWait(500);
  const QImage picture = QImage(pictures + QStringLiteral("/FrmBar-1.png")).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(picture.isNull());
  const QImage screen = grabScreen(QRect(QPoint(0, 0), picture.size()));
  QDir().mkpath(QStringLiteral(BRELMIX_SCREENSHOTS_DIR));
  screen.save(QStringLiteral(BRELMIX_SCREENSHOTS_DIR "/screen-host-FrmBar.png"));
  EXPECT_EQ(screen, picture);
  // The sub-bar (0, 1260, 4980, 135 twips) half filled with the bar's blue.
  int blue = 0;
  const int y = 1260 * 96 / 1440 + 4;
  for (int x = 0; x < 4980 * 96 / 1440; ++x) {
    const QColor c = screen.pixelColor(x, y);
    if (c.blue() > c.red() + 60) ++blue;
  }
  EXPECT_NEAR(blue, 4980 * 96 / 1440 / 2, 6);

  const QStringList viewers = windowsNamed(QStringLiteral("Visor de Fotos y Firmas"));
  ASSERT_EQ(viewers.size(), 1);
  ASSERT_TRUE(press(viewers[0], QStringLiteral("Escape")));
  EXPECT_EQ(ended(10), 0) << err.toStdString();
}

#ifdef BRELMIX_CREATEDB_PATH
// ./scripts/run.sh on a display: the monthly report's two charts cascade, the run waits
// for them asleep, one is printed to a PDF, and closing both ends the run.
TEST_F(HostOnScreenTest, TheMonthlyReportWaitsForItsChartsAndEndsWhenTheyAreClosed) {
  QTemporaryDir dir;
  ASSERT_EQ(QProcess::execute(QStringLiteral(BRELMIX_CREATEDB_PATH),
                              {QStringLiteral(BRELMIX_SOURCE_DIR "/examples/data/ventas.sql"),
                               dir.filePath(QStringLiteral("ventas.db"))}),
            0);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  const QString pdf = dir.filePath(QStringLiteral("grafico.pdf"));
  env.insert(QStringLiteral("BRELMIX_PRINT_PDF"), pdf);
  host.setProcessEnvironment(env);
  host.setWorkingDirectory(dir.path());
  start({QStringLiteral("--locale"), QStringLiteral("comma"), QStringLiteral("--param"),
         QStringLiteral("MotorBaseDatos=2"), QStringLiteral("-f"),
         QStringLiteral(BRELMIX_SOURCE_DIR "/examples/informe-mensual.bas")});
  ASSERT_TRUE(told(QStringLiteral("close the windows to quit"))) << err.toStdString();
  QTest::qWait(500);
  EXPECT_LT(idleShare(), 0.05);

  QStringList charts = windowsNamed(QStringLiteral("^Grafico$"));
  ASSERT_EQ(charts.size(), 2);
  // The one cascaded below and to the right is the second, on top.
  if (geometryOf(charts[0]).x() > geometryOf(charts[1]).x()) charts.swapItemsAt(0, 1);
  const QRect first = geometryOf(charts[0]), second = geometryOf(charts[1]);
  EXPECT_FALSE(first.isEmpty());
  EXPECT_EQ(second.topLeft() - first.topLeft(), QPoint(30, 30));  // 450 twips at 96 dpi

  // Pictures of the screen, each chart whole: the top one, then the one below once the
  // top one is closed.
  QDir().mkpath(QStringLiteral(BRELMIX_SCREENSHOTS_DIR));
  const QImage top = grabScreen(second);
  ASSERT_FALSE(top.isNull());
  top.save(QStringLiteral(BRELMIX_SCREENSHOTS_DIR "/screen-informe-comparativo.png"));

  ASSERT_TRUE(press(charts[1], QStringLiteral("ctrl+i")));
  ASSERT_TRUE(told(QStringLiteral("the chart was printed to ") + pdf + u'\n', 20)) << err.toStdString();
  EXPECT_TRUE(QFile::exists(pdf));
  ASSERT_TRUE(press(charts[1], QStringLiteral("Escape")));
  QTest::qWait(800);
  EXPECT_EQ(host.state(), QProcess::Running);  // one chart still open
  const QImage below = grabScreen(first);
  below.save(QStringLiteral(BRELMIX_SCREENSHOTS_DIR "/screen-informe-meses.png"));
  EXPECT_NE(below, top);
  ASSERT_TRUE(press(charts[0], QStringLiteral("Escape")));
  EXPECT_EQ(ended(10), 0) << err.toStdString();
}
#endif

}  // namespace
}  // namespace brelmix::test
