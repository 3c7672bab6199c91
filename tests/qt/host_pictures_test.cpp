// The brelmix host with its windows unattended: the pictures it writes of each window and
// the palette choice it makes from the command line.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QColor>
#include <QImage>
#include <QSet>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace brelmix::test {
namespace {

namespace fs = std::filesystem;

struct HostRun {
  int status;
  std::string out;
  std::string err;
};

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class HostPicturesTest : public ::testing::Test {
 protected:
  HostPicturesTest() : folder(fs::temp_directory_path() / ("brelmix-host-" + std::to_string(::getpid()))) {
    fs::remove_all(folder);
  }
  ~HostPicturesTest() override { fs::remove_all(folder); }

  // Runs the host in the source folder (the examples name their pictures from there) or
  // in `where`, with no display: the pictures option alone brings the windows up, off any
  // screen.
  HostRun host(const std::string& options, const std::string& where = BRELMIX_SOURCE_DIR) {
    const fs::path out = folder.string() + ".out", err = folder.string() + ".err";
    const std::string command = "cd '" + where + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "
                                "timeout 120 '" BRELMIX_CLI_PATH "' --window-pictures '" +
                                folder.string() + "' " + options + " > '" + out.string() + "' 2> '" + err.string() +
                                "' < /dev/null";
    const int status = std::system(command.c_str());
    HostRun r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(out), slurp(err)};
    fs::remove(out);
    fs::remove(err);
    return r;
  }
  QImage picture(const char* name) const { return QImage(QString::fromStdString((folder / name).string())); }

  fs::path folder;
};

// A picture with something on it: many colours, not one flat fill.
int coloursOf(const QImage& image) {
  QSet<QRgb> seen;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) seen.insert(image.pixel(x, y));
  return seen.size();
}

bool holdsColour(const QImage& image, QColor colour) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == colour) return true;
  return false;
}

TEST_F(HostPicturesTest, EveryWindowOfTheTourIsPicturedAndThePaletteTakesTheChoice) {
  const HostRun r = host("--palette 64,128,192 -f examples/windows.bas");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, std::to_string(64 + 128 * 256 + 192 * 65536) + "\n");  // palColor
  for (const char* name : {"FrmBar-1.png", "FrmMsg-1.png", "FrmPal-1.png", "FrmFfo-1.png"}) {
    SCOPED_TRACE(name);
    const QImage image = picture(name);
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(coloursOf(image), 8);
    EXPECT_NE(r.err.find("in " + (folder / name).string() + "\n"), std::string::npos) << r.err;
  }
  // The palette's sample shows the colour chosen; the viewer shows the photo's background.
  EXPECT_TRUE(holdsColour(picture("FrmPal-1.png"), QColor(64, 128, 192)));
  EXPECT_TRUE(holdsColour(picture("FrmFfo-1.png"), QColor(70, 110, 160)));
  EXPECT_FALSE(fs::exists(folder / "FrmBar-2.png"));
}

TEST_F(HostPicturesTest, TheProgressExampleRunsToItsEnd) {
  const HostRun r = host("-f examples/progress.bas");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "300\n");
  const QImage bar = picture("FrmBar-1.png");
  ASSERT_FALSE(bar.isNull());
  EXPECT_GT(coloursOf(bar), 8);
}

TEST_F(HostPicturesTest, ACancelledPaletteKeepsItsColour) {
  const std::string script = folder.string() + ".bas";
  std::ofstream(script) << "clPaleta.palColor = 255\nclPaleta.ShowPaleta\nclPaleta.palColor\n";
  const HostRun r = host("--palette cancel -f '" + script + "'");
  fs::remove(script);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "255\n");
  EXPECT_FALSE(picture("FrmPal-1.png").isNull());
}

#ifdef BRELMIX_CREATEDB_PATH
// The monthly report of ./scripts/run.sh, end to end on a database made from the sample.
TEST_F(HostPicturesTest, TheMonthlyReportPrintsItsTotalsAndLeavesItsCharts) {
  fs::create_directories(folder);
  const std::string make = "'" BRELMIX_CREATEDB_PATH "' '" BRELMIX_SOURCE_DIR "/examples/data/ventas.sql' '" +
                           (folder / "ventas.db").string() + "' > /dev/null";
  ASSERT_EQ(std::system(make.c_str()), 0);
  const HostRun r = host("--locale comma --param MotorBaseDatos=2 -f '" BRELMIX_SOURCE_DIR "/examples/informe-mensual.bas'",
                         folder.string());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("WHERE v.Fecha BETWEEN '20261101' AND '20261130' AND v.Valor>0 GROUP BY"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("Barranquilla | Llantas | 6 ventas | $ 13674280\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Total del mes: 120 ventas por $ 75237533,5\nSon: SETENTA Y CINCO MILLONES"), std::string::npos)
      << r.out;
  for (const char* name : {"FrmGra-1.png", "FrmGra-2.png"}) {
    SCOPED_TRACE(name);
    const QImage chart = picture(name);
    ASSERT_FALSE(chart.isNull());
    EXPECT_GT(coloursOf(chart), 8);
  }
}
#endif

}  // namespace
}  // namespace brelmix::test
