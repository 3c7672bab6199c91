#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "brelmix/clVisFot.hpp"
#include "tests/windows/WindowsFixture.hpp"

namespace brelmix::test {
namespace {

using Control = PhotoWindow::Control;
using Strings = std::vector<std::string>;

class PhotoViewerTest : public WindowsTest {
 protected:
  // The process id in the folder name keeps concurrent test processes from sharing files.
  PhotoViewerTest() : folder(std::filesystem::temp_directory_path() / ("brelmix-fotos-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder);
    // The files' contents are irrelevant, because the recording window only stores the path it is
    // given.
    std::ofstream(folder / "ana.jpg") << "foto";
    std::ofstream(folder / "firma.gif") << "firma";
    ruta = fromUtf8(folder.string());
  }
  ~PhotoViewerTest() override { std::filesystem::remove_all(folder); }

  RecordingPhoto& window() { return *displays->photo; }
  // The full path the viewer is expected to hand to setPicture.
  String native(const char* name) { return fromUtf8((folder / name).string()); }

  std::filesystem::path folder;
  String ruta;
  clVisFot visor;
};

TEST_F(PhotoViewerTest, ShowsTheNameAndBothPicturesAndEndsTheFolderWithASeparator) {
  visor.ShowVisor(ruta, u"Ana Gómez", u"ana.jpg", u"firma.gif");
  // A backslash is appended to the stored folder even though the folder itself uses native
  // separators.
  EXPECT_EQ(visor.VisRuta(), ruta + u"\\");
  EXPECT_TRUE(visor.VisEsLoad());
  auto showsAna = [&] {
    EXPECT_TRUE(window().visible());
    EXPECT_EQ(window().name, u"Ana Gómez");
    EXPECT_EQ(window().picture(PhotoWindow::Control::Photo), native("ana.jpg"));
    EXPECT_EQ(window().picture(PhotoWindow::Control::Signature), native("firma.gif"));
  };
  showsAna();
  EXPECT_TRUE(box->shown.empty());
  // "??" keeps every property, and the window shows them again.
  window().hide();
  window().name.clear();
  window().pictures = {};
  visor.ShowVisor(u"??", u"??", u"??", u"??");
  showsAna();
  EXPECT_EQ(visor.VisRuta(), ruta + u"\\");  // no second separator
}

TEST_F(PhotoViewerTest, AMissingOrBlankFileLeavesItsBoxEmpty) {
  visor.ShowVisor(ruta, u"Ana", u"no-esta.jpg", u"firma.gif");
  EXPECT_EQ(window().picture(Control::Photo), u"");
  EXPECT_EQ(window().picture(Control::Signature), native("firma.gif"));
  EXPECT_EQ(window().name, u"Ana");
  visor.ShowVisor(u"??", u"??", u"ana.jpg", u"  ");
  EXPECT_EQ(window().picture(Control::Photo), native("ana.jpg"));
  EXPECT_EQ(window().picture(Control::Signature), u"");
  EXPECT_TRUE(window().visible());
}

TEST_F(PhotoViewerTest, NothingHappensWithoutAFolderOrWithoutFiles) {
  visor.ShowVisor(u"  ", u"Ana", u"ana.jpg", u"firma.gif");
  // A folder that does not exist, given with only blank file names, produces no message and makes
  // no window.
  visor.ShowVisor(u"C:\\no\\existe", u"Ana", u"", u" ");
  EXPECT_TRUE(calls().empty());
  EXPECT_TRUE(box->shown.empty());
  EXPECT_FALSE(visor.VisEsLoad());
  EXPECT_EQ(visor.VisRuta(), u"C:\\no\\existe");  // stored, but no separator added
}

TEST_F(PhotoViewerTest, AMissingFolderIsToldAndNothingIsShown) {
  visor.ShowVisor(u"C:\\fotos", u"Ana", u"ana.jpg", u"");
  EXPECT_EQ(visor.VisRuta(), u"C:\\fotos\\");
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].prompt, u"El directorio de archivos de imágenes 'C:\\fotos\\' No existe !");
  EXPECT_EQ(box->shown[0].flags, 48);
  EXPECT_EQ(box->shown[0].title, u"Visor de Fotos y firmas");
  // The window object exists but was never loaded, so VisEsLoad is true while nothing is shown.
  EXPECT_EQ(calls(), (Strings{"new"}));  // the window object exists, not loaded
  EXPECT_TRUE(visor.VisEsLoad());
}

TEST_F(PhotoViewerTest, EscapeUnloadsTheWindowAndTheNextShowLoadsItAgain) {
  visor.ShowVisor(ruta, u"Ana", u"ana.jpg", u"firma.gif");
  window().events->escapePressed();
  EXPECT_FALSE(window().loaded());
  EXPECT_TRUE(visor.VisEsLoad());
  visor.ShowVisor(u"??", u"Luis", u"??", u"??");
  EXPECT_TRUE(window().visible());
  EXPECT_EQ(window().name, u"Luis");
  EXPECT_EQ(displays->made, 1);
}

TEST_F(PhotoViewerTest, AnUnreadablePictureIsReportedAndCancelLeavesTheWindowLoadedButHidden) {
  displays->log.failures["setPicture"] = 1;
  box->answers = {vbCancel};
  visor.ShowVisor(ruta, u"Ana", u"ana.jpg", u"firma.gif");
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].title, u"Error No. 481");
  // Flags 21 offer retry and cancel. Cancel leaves the window loaded but hidden, and the next
  // call's Retry shows it.
  EXPECT_EQ(box->shown[0].flags, 21);
  EXPECT_NE(box->shown[0].prompt.find(u"Imagen no válida"), String::npos);
  EXPECT_NE(box->shown[0].prompt.find(u" Visor de fotos y firmas"), String::npos);
  EXPECT_TRUE(window().loaded());
  EXPECT_FALSE(window().visible());

  displays->log.failures["setPicture"] = 1;
  box->answers = {vbRetry};
  visor.ShowVisor(u"??", u"??", u"??", u"??");
  EXPECT_TRUE(window().visible());
  EXPECT_EQ(window().picture(Control::Signature), native("firma.gif"));
}

TEST_F(PhotoViewerTest, LoadingAndUnloadingFollowTheFlag) {
  visor.CargaVisor();
  visor.CargaVisor();
  EXPECT_EQ(calls(), (Strings{"new"}));
  EXPECT_TRUE(visor.VisEsLoad());
  // A window that was never shown is released without an "unload" call.
  visor.UnloadVisor();  // never shown: released without an unload
  EXPECT_EQ(calls(), (Strings{"new"}));
  EXPECT_FALSE(visor.VisEsLoad());

  visor.ShowVisor(ruta, u"Ana", u"ana.jpg", u"firma.gif");
  visor.UnloadVisor();
  EXPECT_EQ(calls().back(), "unload");
  EXPECT_FALSE(visor.VisEsLoad());
  {
    clVisFot other;
    other.ShowVisor(ruta, u"Ana", u"ana.jpg", u"firma.gif");
  }
  EXPECT_EQ(calls().back(), "unload");
}

TEST_F(PhotoViewerTest, AFailedUnloadOffersRetry) {
  visor.ShowVisor(ruta, u"Ana", u"ana.jpg", u"firma.gif");
  displays->log.failures["unload"] = 1;
  box->answers = {vbRetry};
  visor.UnloadVisor();
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_NE(box->shown[0].prompt.find(u" Descarga Visor"), String::npos);
  EXPECT_FALSE(visor.VisEsLoad());
}

class PhotoLayoutTest : public WindowsTest {
 protected:
  // Loading the window directly lets resized run without going through ShowVisor.
  PhotoLayoutTest() {
    visor.CargaVisor();
    displays->photo->load();
  }
  RecordingPhoto& window() { return *displays->photo; }
  clVisFot visor;
};

TEST_F(PhotoLayoutTest, ASmallWindowSnapsToTheMinimumAndIsCentred) {
  window().outer = {100, 100, 3000, 1500};
  window().events->resized();
  // The window is raised to at least 4500 by 2000 and centred on the 19200 by 14400 screen: left
  // (19200−4500)/2 = 7350, top (14400−2000)/2 = 6200.
  EXPECT_EQ(window().outer, (TwipsRect{7350, 6200, 4500, 2000}));
  // client 4380 x 1595
  EXPECT_EQ(window().control(Control::Name), (TwipsRect{0, 0, 4380, 375}));
  // Both boxes are 1215 high, which is the client height 1595 minus 380. The photo takes a third
  // of the width, 1460, and the signature takes the rest, 2920.
  EXPECT_EQ(window().control(Control::Photo), (TwipsRect{0, 360, 1460, 1215}));
  EXPECT_EQ(window().control(Control::Signature), (TwipsRect{1460, 360, 2920, 1215}));
}

TEST_F(PhotoLayoutTest, ALargerWindowKeepsItsSizeAndSharesTheWidth) {
  window().outer = {0, 0, 9120, 5405};
  window().events->resized();
  // Left is (19200−9120)/2 = 5040 and top is (14400−5405)/2 = 4497.5. Rounding half to even gives
  // 4498.
  EXPECT_EQ(window().outer, (TwipsRect{5040, 4498, 9120, 5405}));  // top 4497.5 to the even 4498
  // client 9000 x 5000: the photo takes 2999.997 twips, rounded
  EXPECT_EQ(window().control(Control::Photo), (TwipsRect{0, 360, 3000, 4620}));
  EXPECT_EQ(window().control(Control::Signature), (TwipsRect{3000, 360, 6000, 4620}));
}

TEST_F(PhotoLayoutTest, AMinimisedWindowIsLeftAlone) {
  // A minimised window produces no calls at all on resize.
  window().isMinimised = true;
  window().outer = {1, 2, 300, 200};
  size_t from = calls().size();
  window().events->resized();
  EXPECT_TRUE(callsSince(from).empty());
}

}  // namespace
}  // namespace brelmix::test
