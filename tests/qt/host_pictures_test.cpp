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
    const std::string command = "cd '" + where +
                                "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "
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
// What a program prints, standard error left out.
std::string outputOf(const std::string& command) {
  std::string output;
  FILE* p = ::popen(command.c_str(), "r");
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) output.append(buffer, n);
  ::pclose(p);
  return output;
}

// The monthly report of ./scripts/run.sh, end to end on a database made from the sample:
// the text report with its aligned tables, the PDF with the same figures (read back by
// pdftotext) and the pictures of both charts.
class MonthlyReportTest : public HostPicturesTest {
 protected:
  MonthlyReportTest() {
    fs::create_directories(folder);
    const std::string make = "'" BRELMIX_CREATEDB_PATH "' '" BRELMIX_SOURCE_DIR "/examples/data/ventas.sql' '" +
                             (folder / "ventas.db").string() + "' > /dev/null";
    EXPECT_EQ(std::system(make.c_str()), 0);
  }
  // The report's script with one line replaced, run from the folder.
  HostRun report(const std::string& options, const std::string& line = "", const std::string& with = "") {
    std::string script = slurp(BRELMIX_SOURCE_DIR "/examples/informe-mensual.bas");
    if (!line.empty()) {
      const size_t at = script.find(line);
      EXPECT_NE(at, std::string::npos) << line;
      if (at != std::string::npos) script.replace(at, line.size(), with);
    }
    std::ofstream(folder / "informe.bas") << script;
    return host("--locale " + options + " --param MotorBaseDatos=2 -f informe.bas", folder.string());
  }
  std::string pdfText() const {
    return outputOf("pdftotext -layout '" + (folder / "informe-mensual.pdf").string() + "' - 2>/dev/null");
  }
};

TEST_F(MonthlyReportTest, TheReportPrintsItsTablesAndWritesThemAsAPdf) {
  const HostRun r = report("comma");
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char* line :
       {"Informe mensual de ventas: Noviembre de 2026\n",
        "En noviembre de 2026 se registraron 120 ventas por $ 75.237.533,50.\n",
        "Barranquilla    Llantas                6     $ 13.674.280,00\n",
        "Total                                120     $ 75.237.533,50\n",
        "Comparación con noviembre de 2025, por sucursal\n",
        "Barranquilla        $ 18.777.905,50      $ 20.757.157,00     -$ 1.979.251,50       -9,5%\n",
        "Total               $ 75.237.533,50      $ 74.125.597,00      $ 1.111.936,50        1,5%\n",
        "Son: SETENTA Y CINCO MILLONES DOSCIENTOS TREINTA Y SIETE MIL QUINIENTOS TREINTA Y TRES PESOS CON "
        "50/100 M/L.\n",
        "Informe en PDF: informe-mensual.pdf, 3 páginas.\n"}) {
    EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
  }
  // The statements only with /detalle.
  EXPECT_EQ(r.out.find("SELECT"), std::string::npos) << r.out;

  const std::string pdf = pdfText();
  for (const char* text :
       {"Informe mensual de ventas: Noviembre de 2026", "Autopartes y Servicios del Caribe S.A.S.", "$ 75.237.533,50",
        "SETENTA Y CINCO MILLONES", "Comparación con noviembre de 2025", "Variación", "Página 1 de 3", "Página 3 de 3",
        "Elaborado el ", "Noviembre de 2026 frente a noviembre de 2025", "ENE"}) {
    EXPECT_NE(pdf.find(text), std::string::npos) << text << "\n" << pdf;
  }
  // The year-on-year rows, with the same figures as the text report.
  for (const char* row : {"Barranquilla", "$ 18.777.905,50", "$ 20.757.157,00", "-$ 1.979.251,50", "-9,5%",
                          "$ 74.125.597,00", "$ 1.111.936,50"}) {
    EXPECT_NE(pdf.find(row), std::string::npos) << row << "\n" << pdf;
  }
  for (const char* name : {"FrmGra-1.png", "FrmGra-2.png"}) {
    SCOPED_TRACE(name);
    const QImage chart = picture(name);
    ASSERT_FALSE(chart.isNull());
    EXPECT_GT(coloursOf(chart), 8);
  }
  // No temporary file is left beside the PDF.
  for (const auto& e : fs::directory_iterator(folder)) EXPECT_NE(e.path().filename().string()[0], '.') << e.path();
}

TEST_F(MonthlyReportTest, UnderADecimalPointTheAmountsGroupWithCommas) {
  const HostRun r = report("point --command /detalle");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("se registraron 120 ventas por $ 75,237,533.50.\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("-$ 1,979,251.50       -9.5%\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("FROM Sucursales s CROSS JOIN Lineas l LEFT JOIN Ventas v"), std::string::npos) << r.out;
  EXPECT_NE(pdfText().find("$ 75,237,533.50"), std::string::npos);
}

// A month without sales: one sentence, every branch and line at zero, every branch in the
// comparison with the year before.
TEST_F(MonthlyReportTest, AMonthWithoutSalesSaysSoAndShowsZeros) {
  const HostRun r = report("comma", "anno = 2026", "anno = 2027");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("En noviembre de 2027 no se registraron ventas.\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Medellín        Servicios              0              $ 0,00\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Medellín                     $ 0,00      $ 19.223.630,50    -$ 19.223.630,50     -100,0%\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(pdfText().find("no se registraron ventas"), std::string::npos);
}
#endif

}  // namespace
}  // namespace brelmix::test
