/*
 * Tests the progress-bar class clBarPgs against the recording progress display from the windows
 * fixture. Each test drives the class through its start, increment, value, sub-bar, position, clip
 * and finish members, then checks the labels, bar values and visibility, the ordered log of
 * display calls and any message boxes shown. The shared percentage helper's rounding and overflow
 * are checked on their own first. displays->log.failures makes chosen display steps fail a set
 * number of times, and box->answers supplies the user's reply to each report in turn, which
 * decides whether a failed step is retried or the rest is abandoned.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "brelmix/clBarPgs.hpp"
#include "runtime/number_format.hpp"
#include "tests/support/FailureNumber.hpp"
#include "tests/windows/WindowsFixture.hpp"
#include "windows/percentage.hpp"

namespace brelmix::test {
namespace {

using Bar = ProgressWindow::Bar;
using Label = ProgressWindow::Label;
using Strings = std::vector<std::string>;

// Each test gets a fresh, unloaded bar; window() and label() read back what the bar has sent to
// the recording display.
class ProgressWindowTest : public WindowsTest {
 protected:
  RecordingProgress& window() { return *displays->progress; }
  String label(Label l) { return window().label(l); }

  clBarPgs bar;
};

// The percentage is count*100/total rounded half to even: 1 of 3 is 33.3 → 33, 3 of 8 is 37.5 →
// 38, and 5 of 8 is 62.5 → 62. A zero or negative total gives 0. 21474836*100 = 2147483600 still
// fits in 32 bits, but 21474837*100 = 2147483700 passes 2147483647 and fails with errOverflow.
TEST(PercentFromCounters, RoundsHalvesToEvenAndOverflowsBeyondLong) {
  struct Case {
    int32_t count, total, percent;
  };
  for (const Case& c : {Case{1, 3, 33}, Case{2, 3, 67}, Case{3, 3, 100}, Case{3, 8, 38}, Case{5, 8, 62},
                        Case{25, 250, 10}, Case{7, 0, 0}, Case{7, -4, 0}, Case{21474836, 21474836, 100}})
    EXPECT_EQ(windows::PercentFromCounters(c.count, c.total), c.percent) << c.count << " of " << c.total;
  EXPECT_EQ(failureNumber([] { windows::PercentFromCounters(21474837, 30000000); }), errOverflow);
}

// Constructing a bar sets the module label that reports quote. Destroying one, here the inner bar
// at the end of its block, clears that label and unloads the window without showing any report.
TEST_F(ProgressWindowTest, CreationNamesTheModuleAndReleaseClearsItAndUnloads) {
  EXPECT_EQ(moduleLabel(), u"Barra de Progreso");
  EXPECT_FALSE(bar.BarCargado());
  {
    clBarPgs other;
    other.IniciarBar(u"Copia", 5, true, false, u"", -1, -1);
  }
  EXPECT_EQ(moduleLabel(), u"");
  EXPECT_EQ(calls().back(), "unload");
  EXPECT_TRUE(box->shown.empty());
}

TEST_F(ProgressWindowTest, StartShowsTheWindowWithFreshCounters) {
  bar.IniciarBar(u"Contabilizando", 250, true, false, u"", -1, -1);
  // What the user sees: the window up, its labels and a main bar at 0 of 0..100.
  EXPECT_TRUE(window().loaded() && window().visible());
  EXPECT_EQ(label(Label::Title), u"Contabilizando ...");
  EXPECT_EQ(label(Label::Message), u"Procesando...");
  EXPECT_EQ(label(Label::Percent), u"0%");
  // At the start the records label has no colon; once Incrementar counts records it reads
  // "Registro: n de N".
  EXPECT_EQ(label(Label::Records), u"Registro 0 de 250");
  const auto& main = window().bar(Bar::Main);
  EXPECT_EQ((std::array{main.minimum, main.maximum, main.value}), (std::array{0, 100, 0}));
  EXPECT_TRUE(main.visible);
  EXPECT_FALSE(window().bar(Bar::Sub).visible);
  EXPECT_TRUE(bar.BarCargado());
  EXPECT_EQ(bar.SetMensaje(), u"");  // the message property is not changed

  // 25 of 250 is 10%, so the main bar's value and BarValor() both become 10.
  for (int i = 0; i < 25; ++i) bar.Incrementar();
  EXPECT_EQ(label(Label::Records), u"Registro: 25 de 250");
  EXPECT_EQ(label(Label::Percent), u"10%");
  EXPECT_EQ(window().bar(Bar::Main).value, 10);
  EXPECT_EQ(bar.BarRegActual(), 25);
  EXPECT_EQ(bar.BarValor(), 10);
}

TEST_F(ProgressWindowTest, StartKeepsWhatBlankOrMinusOneArgumentsLeave) {
  bar.BarTitulo(u"Nómina");
  bar.BarTotRegistros(40);
  bar.BarRegActual(9);
  // A blank title and a -1 total keep the values set before, but the current record is still reset
  // to 0.
  bar.IniciarBar(u"   ", -1, true, false, u"  ", -1, -1);
  EXPECT_EQ(bar.BarTitulo(), u"Nómina");
  EXPECT_EQ(bar.BarTotRegistros(), 40);
  EXPECT_EQ(bar.BarRegActual(), 0);
  EXPECT_EQ(label(Label::Title), u"Nómina ...");
  EXPECT_EQ(label(Label::Records), u"Registro 0 de 40");
  bar.IniciarBar(u" Cierre ", 3, true, false, u"", -1, -1);
  EXPECT_EQ(bar.BarTitulo(), u" Cierre ");  // untrimmed
}

TEST_F(ProgressWindowTest, WithoutCountersTheLabelsAreEmptyAndTheBarHiddenUntilRecordsCome) {
  // With the counters flag false, the records and percent labels start empty and the main bar is
  // hidden; the first Incrementar fills the labels in.
  bar.IniciarBar(u"Copia", 8, false, false, u"", -1, -1);
  EXPECT_EQ(label(Label::Records), u"");
  EXPECT_EQ(label(Label::Percent), u"");
  EXPECT_FALSE(window().bar(Bar::Main).visible);
  bar.Incrementar();
  bar.Incrementar();
  bar.Incrementar();
  EXPECT_EQ(label(Label::Records), u"Registro: 3 de 8");
  EXPECT_EQ(label(Label::Percent), u"38%");  // 37.5 to the even 38
  bar.Incrementar();
  bar.Incrementar();
  EXPECT_EQ(label(Label::Percent), u"62%");  // 62.5 to the even 62
}

TEST_F(ProgressWindowTest, WithNoTotalRecordsAreCountedButTheValueStaysZero) {
  // A zero total gives no percentage, so BarValor stays 0 while the records label still counts.
  bar.IniciarBar(u"Copia", 0, true, false, u"", -1, -1);
  bar.Incrementar();
  bar.Incrementar();
  EXPECT_EQ(bar.BarRegActual(), 2);
  EXPECT_EQ(bar.BarValor(), 0);
  EXPECT_EQ(label(Label::Records), u"Registro: 2 de 0");
}

TEST_F(ProgressWindowTest, NothingHappensBeforeTheWindowIsLoaded) {
  // Before IniciarBar has loaded a window, each of these members leaves the display untouched and
  // shows no report.
  bar.Incrementar();
  bar.BarValor(40);
  bar.SubBarIncre();
  bar.SubBarValue(40);
  bar.SubBarFinalizar();
  bar.IniFinAnima(u"", false);
  bar.SetPosition(100, 100);
  bar.FinalizarBar(true);
  bar.SubBarIniciar(12);  // keeps the total all the same
  EXPECT_EQ(bar.BarRegActual(), 0);
  EXPECT_EQ(bar.BarValor(), 0);
  EXPECT_EQ(bar.SubBarValue(), 0);
  EXPECT_EQ(bar.SubBarTotal(), 12);
  EXPECT_TRUE(calls().empty());
  EXPECT_TRUE(box->shown.empty());
}

TEST_F(ProgressWindowTest, AssignedValuesFollowTheBarDisplayRule) {
  bar.IniciarBar(u"Copia", 4, true, false, u"", -1, -1);
  struct Case {
    int32_t assigned, stored, shown;
  };
  bar.BarRegActual(1);
  // "stored" is what BarValor() returns and "shown" is the main bar's value, held within its
  // range: 150 shows as 100, and so does -5. Assigning -1 recomputes from the counters, 1 of 4 →
  // 25.
  for (const Case& c : {Case{150, 150, 100}, Case{-5, -5, 100}, Case{60, 60, 60}, Case{-1, 25, 25}}) {
    bar.BarValor(c.assigned);
    EXPECT_EQ(bar.BarValor(), c.stored) << c.assigned;
    EXPECT_EQ(window().bar(Bar::Main).value, c.shown) << c.assigned;
    EXPECT_EQ(label(Label::Percent), rt::IntegerToText(c.stored) + u"%");
  }
  // The bar's range is read back from the bar.
  window().bar(Bar::Main).maximum = 50;
  // With the bar's maximum read back as 50, an assigned 60 shows as 50.
  bar.BarValor(60);
  EXPECT_EQ(window().bar(Bar::Main).value, 50);
}

TEST_F(ProgressWindowTest, OverflowingPercentagesAreReportedByTheMemberThatComputesThem) {
  bar.IniciarBar(u"Copia", 30000000, true, false, u"", -1, -1);
  bar.BarValor(12);
  bar.BarRegActual(21474836);
  // Incrementar first raises the count to 21474837, and then 21474837*100 overflows 32 bits. The
  // report quotes the value still stored, 12.
  bar.Incrementar();
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].title, u"Error No. 6");
  EXPECT_EQ(box->shown[0].flags, 17);
  EXPECT_NE(box->shown[0].prompt.find(u" Pbar Value:12 Módulo: Barra de Progreso"), String::npos);
  EXPECT_EQ(bar.BarRegActual(), 21474837);  // the count went up before the failure

  // Assigning -1 recomputes from the same counters and fails again, reported this time under
  // BarValor's own wording.
  bar.BarValor(-1);
  ASSERT_EQ(box->shown.size(), 2u);
  EXPECT_NE(box->shown[1].prompt.find(u" Bar Valor:12 "), String::npos);
  EXPECT_EQ(box->shown[1].flags, 17);
}

TEST_F(ProgressWindowTest, FinishingHidesOrUnloadsAndAStartReusesAHiddenWindow) {
  bar.IniciarBar(u"Copia", 10, true, false, u"", -1, -1);
  bar.SubBarIniciar(4);
  bar.Incrementar();
  size_t from = calls().size();
  // Finishing without unloading drives both bars to 100 and hides the sub-bar and then the window.
  // It resets the counters and leaves the bar loaded.
  bar.FinalizarBar(false);
  EXPECT_EQ(callsSince(from), (Strings{"Pb1 100", "Pb2 100", "Pb2 hidden", "hide"}));
  EXPECT_EQ(bar.BarRegActual(), 0);
  EXPECT_EQ(bar.BarValor(), 0);
  EXPECT_TRUE(bar.BarCargado());

  bar.IniciarBar(u"Otra", 10, true, false, u"", -1, -1);
  // made counts the windows created, so restarting a hidden window reuses it rather than making a
  // new one.
  EXPECT_EQ(displays->made, 1);
  EXPECT_TRUE(window().visible());
  EXPECT_EQ(label(Label::Title), u"Otra ...");

  from = calls().size();
  bar.FinalizarBar(true);
  // The sub-bar was not started for this run and is left alone; after the unload, the next start
  // creates a second window.
  EXPECT_EQ(callsSince(from), (Strings{"Pb1 100", "hide", "unload"}));
  EXPECT_FALSE(bar.BarCargado());
  bar.IniciarBar(u"Nueva", 10, true, false, u"", -1, -1);
  EXPECT_EQ(displays->made, 2);
}

TEST_F(ProgressWindowTest, TheSubBarShowsItsOwnPercentage) {
  bar.IniciarBar(u"Copia", 10, true, false, u"", -1, -1);
  int32_t total = 3;
  bar.SubBarIniciar(total);
  EXPECT_TRUE(window().bar(Bar::Sub).visible);
  bar.SubBarIncre();
  bar.SubBarIncre();
  EXPECT_EQ(bar.SubBarRegistro(), 2);
  // 2 of 3 is 66.7 → 67.
  EXPECT_EQ(bar.SubBarValue(), 67);
  EXPECT_EQ(window().bar(Bar::Sub).value, 67);
  EXPECT_EQ(label(Label::Percent), u"0%");  // the counter labels belong to the main bar
  // 250 shows as 100 on the sub-bar; assigning -1 then recomputes 67 from 2 of 3.
  bar.SubBarValue(250);
  EXPECT_EQ(window().bar(Bar::Sub).value, 100);
  bar.SubBarValue(-1);
  EXPECT_EQ(bar.SubBarValue(), 67);
  bar.SubBarIniciar(-1);  // keeps the total, restarts the counters
  EXPECT_EQ(bar.SubBarTotal(), 3);
  EXPECT_EQ(bar.SubBarRegistro(), 0);
  size_t from = calls().size();
  bar.SubBarFinalizar();
  EXPECT_EQ(callsSince(from), (Strings{"Pb2 100", "Pb2 hidden"}));
  from = calls().size();
  bar.SubBarFinalizar();  // already hidden: only hidden again
  EXPECT_EQ(callsSince(from), (Strings{"Pb2 hidden"}));
}

TEST_F(ProgressWindowTest, PositionMovesOnlyTheEdgesGivenAndFailsToTheCaller) {
  bar.IniciarBar(u"Copia", 10, true, false, u"", 1500, 2000);
  // IniciarBar's last two arguments are top and then left, and SetPosition takes them in the same
  // order; -1 leaves that edge where it is.
  EXPECT_EQ(window().left, 2000);
  EXPECT_EQ(window().top, 1500);
  size_t from = calls().size();
  bar.SetPosition(-1, 300);
  EXPECT_EQ(callsSince(from), (Strings{"left 300"}));
  // 1e12 does not fit, so SetPosition fails with errOverflow to its caller and shows no report.
  EXPECT_EQ(failureNumber([&] { bar.SetPosition(1e12, -1); }), errOverflow);
  EXPECT_TRUE(box->shown.empty());

  // Inside IniciarBar the report is IniciarBar's.
  box->answers = {vbCancel};
  // The same overflow inside IniciarBar is shown as a report instead, and the queued answer is
  // Cancel.
  bar.IniciarBar(u"Copia", 10, true, false, u"", -1, 1e12);
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].flags, 21);
  EXPECT_NE(box->shown[0].prompt.find(u" Inicia Prgs Bar Módulo: Barra de Progreso"), String::npos);
}

TEST_F(ProgressWindowTest, AFailedStartStepRunsAgainOnRetryAndTheRestIsAbandonedOnCancel) {
  // The show step fails twice: Retry runs it again and it fails again, then Cancel abandons the
  // remaining steps. The main bar is never shown, yet the window still counts as loaded.
  displays->log.failures["show"] = 2;
  box->answers = {vbRetry, vbCancel};
  bar.IniciarBar(u"Copia", 10, true, false, u"", -1, -1);
  ASSERT_EQ(box->shown.size(), 2u);
  EXPECT_EQ(box->shown[0].title, u"Error No. 57");
  EXPECT_EQ(std::count(calls().begin(), calls().end(), "show"), 2);
  EXPECT_FALSE(displays->log.has("Pb1 shown"));
  EXPECT_TRUE(bar.BarCargado());

  box->shown.clear();
  // With one failure and Retry, the start runs on to its last step, the message label's repaint.
  displays->log.failures["show"] = 1;
  box->answers = {vbRetry};
  bar.IniciarBar(u"Copia", 10, true, false, u"", -1, -1);
  EXPECT_EQ(box->shown.size(), 1u);
  EXPECT_TRUE(window().visible());
  EXPECT_EQ(calls().back(), "repaint LabMsg");
}

class ClipTest : public ProgressWindowTest {
 protected:
  // Each fixture makes its own folder under the temp directory, named by process id, holding a
  // small GIF-headed file. clip names that file with a backslash separator, and the destructor
  // removes the folder.
  ClipTest() : folder(std::filesystem::temp_directory_path() / ("brelmix-clip-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "reloj.gif") << "GIF89a";
    clip = fromUtf8(folder.string()) + u"\\reloj.gif";
  }
  ~ClipTest() override { std::filesystem::remove_all(folder); }
  std::filesystem::path folder;
  String clip;
};

TEST_F(ClipTest, AnExistingClipPlaysInALoopAndStoppingItShortensTheWindow) {
  bar.IniciarBar(u"Copia", 10, true, true, clip, -1, -1);
  EXPECT_EQ(bar.BarArchivoAni(), clip);
  // The backslash path reaches the display converted to the host's own path form.
  EXPECT_EQ(window().clip, fromUtf8((folder / "reloj.gif").string()));
  EXPECT_TRUE(window().playing);
  EXPECT_TRUE(window().clipVisible());
  // The window is 2760 tall while a clip plays and 1760 without one.
  EXPECT_EQ(window().height, 2760);

  size_t from = calls().size();
  bar.FinalizarBar(false);
  // On finish the player is closed and hidden and the height restored before the window itself is
  // hidden.
  EXPECT_EQ(callsSince(from), (Strings{"Pb1 100", "closeClip", "clip hidden", "height 1760", "hide"}));
}

TEST_F(ClipTest, AMissingClipHidesThePlayerWithoutAReport) {
  bar.IniciarBar(u"Copia", 10, true, false, u"", -1, -1);
  // A path that does not exist, a folder and an empty name each hide the player quietly and keep
  // the 1760 height; none of them reaches playClip.
  for (const String& file : {String(u"C:\\no\\existe.avi"), fromUtf8(folder.string()), String(u"")}) {
    bar.IniFinAnima(file, false);
    EXPECT_FALSE(window().clipVisible());
    EXPECT_EQ(window().height, 1760);
  }
  EXPECT_FALSE(displays->log.has("playClip"));
  EXPECT_TRUE(box->shown.empty());
  EXPECT_EQ(bar.BarArchivoAni(), fromUtf8(folder.string()));  // a blank file keeps the last one given
}

TEST_F(ClipTest, AnUnplayableClipIsReportedWithRetryAndCancel) {
  bar.IniciarBar(u"Copia", 10, true, false, u"", -1, -1);
  displays->log.failures["openClip"] = 1;
  box->answers = {vbRetry};
  // openClip fails once and Retry opens it again, so playback and the taller window follow.
  bar.IniFinAnima(clip, false);
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].flags, 21);
  EXPECT_NE(box->shown[0].prompt.find(u" Inicia Animación Módulo: Barra de Progreso"), String::npos);
  EXPECT_TRUE(window().playing);
  EXPECT_EQ(window().height, 2760);

  // With true the clip is stopped. The next blank name reuses the clip last given, whose openClip
  // fails and is cancelled.
  bar.IniFinAnima(u"", true);
  displays->log.failures["openClip"] = 1;
  box->answers = {vbCancel};
  size_t from = calls().size();
  bar.IniFinAnima(u"", false);
  EXPECT_EQ(callsSince(from).back(), "openClip " + toUtf8(fromUtf8((folder / "reloj.gif").string())));
  EXPECT_EQ(window().height, 1760);  // abandoned before the height
}

TEST_F(ProgressWindowTest, TheMessageLineNeedsAWindowAndTheTitleIgnoresFailures) {
  // Without a window the message is still stored, but the attempt is reported under the message
  // wording.
  bar.SetMensaje(u"hola");
  EXPECT_EQ(bar.SetMensaje(), u"hola");
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].title, u"Error No. 91");
  EXPECT_EQ(box->shown[0].flags, 17);
  EXPECT_NE(box->shown[0].prompt.find(u" Msg:hola Módulo: Barra de Progreso"), String::npos);

  bar.IniciarBar(u"Copia", 10, true, false, u"", -1, -1);
  size_t from = calls().size();
  bar.SetMensaje(u"Leyendo facturas");
  bar.BarTitulo(u"Facturas");
  EXPECT_EQ(callsSince(from),
            (Strings{"LabMsg=Leyendo facturas", "repaint LabMsg", "LabTit=Facturas ...", "repaint LabTit"}));
  // A failed label update for the title shows no report, and the title is stored anyway.
  displays->log.failures["setLabel"] = 1;
  bar.BarTitulo(u"Otro");
  EXPECT_EQ(bar.BarTitulo(), u"Otro");
  EXPECT_EQ(box->shown.size(), 1u);
}

}  // namespace
}  // namespace brelmix::test
