#pragma once
// The Qt seams installed for one test on the offscreen platform, a temporary folder, and
// what the tests of the windows share: pixels from twips, settling Qt's pending work,
// scripted boxes, a window's children by name, and its saved picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QScreen>
#include <filesystem>
#include <memory>
#include <set>

#include "brelmix/brelmix.hpp"
#include "brelmix/qt/Qt.hpp"
#include "tests/support/ScriptedMessageBox.hpp"

namespace brelmix::test {

namespace fs = std::filesystem;

// 15 twips a pixel at the offscreen screen's 96 dots per inch.
inline int px(int twips) { return twips * QApplication::primaryScreen()->logicalDotsPerInchX() / 1440; }

class QtWindowsTest : public ::testing::Test {
 protected:
  QtWindowsTest() : folder(fs::temp_directory_path() / ("brelmix-qt-" + std::to_string(::getpid()))) {
    fs::create_directories(folder);
    qt::install();
    toolIni = std::make_unique<clToolIni>();
  }
  ~QtWindowsTest() override {
    toolIni.reset();
    qt::setModalHook({});
    qt::uninstall();
    settle();
    fs::remove_all(folder);
  }

  // Lets Qt handle what is pending (deferred deletions, resizes, clip frames).
  static void settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Answers message boxes from a script instead of showing them.
  std::shared_ptr<ScriptedMessageBox> scriptBoxes() {
    auto box = std::make_shared<ScriptedMessageBox>();
    platform::setMessageBox(box);
    return box;
  }
  String path(const char* name) const { return fromUtf8((folder / name).string()); }
  template <class W = QWidget>
  static W* child(QWidget* window, const char* name) {
    return window->findChild<W*>(QString::fromLatin1(name));
  }

  // Saves the window's picture for the documentation and checks that it shows something:
  // the window's size and more than a handful of colours.
  static void expectPicture(QWidget* window, const char* file) {
    ASSERT_NE(window, nullptr);
    QDir().mkpath(QStringLiteral(BRELMIX_SCREENSHOTS_DIR));
    const QString target = QStringLiteral(BRELMIX_SCREENSHOTS_DIR "/") + QString::fromLatin1(file);
    ASSERT_TRUE(qt::saveWidgetPng(*window, target));
    QImage image(target);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), window->size() * window->devicePixelRatio());
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
      for (int x = 0; x < image.width(); x += 2) colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 8u) << file;
  }

  fs::path folder;
  std::unique_ptr<clToolIni> toolIni;
};

}  // namespace brelmix::test
