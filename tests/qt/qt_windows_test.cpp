// The four windows, message boxes and the clipboard on real Qt widgets: what a user sees
// (texts, bars, visibility, sizes in pixels) and a picture of each window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QMovie>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <set>

#include "brelmix/brelmix.hpp"
#include "brelmix/qt/Qt.hpp"
#include "gif_clip.hpp"
#include "tests/qt/QtWindowsFixture.hpp"
#include "tests/support/ScriptedMessageBox.hpp"

namespace brelmix::test {
namespace {

// The run stops at 25 of 250 records and 3 of 4 sub-steps, so the main bar reads 25 / 250 = 10%
// and the sub bar 3 / 4 = 75%. The title label shows the given title with " ..." appended.
TEST_F(QtWindowsTest, TheProgressWindowShowsCountersBarsAndALoopingClip) {
  ASSERT_TRUE(writeSpinnerGif((folder / "reloj.gif").string()));
  clBarPgs bar;
  bar.IniciarBar(u"Contabilizando comprobantes", 250, true, true, path("reloj.gif"), -1, -1);
  bar.SetMensaje(u"Comprobante 25 de marzo");
  for (int i = 0; i < 25; ++i) bar.Incrementar();
  bar.SubBarIniciar(4);
  for (int i = 0; i < 3; ++i) bar.SubBarIncre();
  settle();

  // The window is looked up by its form name, so these checks see the widget a user would see.
  QWidget* w = qt::findWindow(u"FrmBar");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->size(), QSize(px(5010), px(2760)));
  EXPECT_EQ(child<QLabel>(w, "LabTit")->text(), QStringLiteral("Contabilizando comprobantes ..."));
  EXPECT_EQ(child<QLabel>(w, "LabMsg")->text(), QStringLiteral("Comprobante 25 de marzo"));
  EXPECT_EQ(child<QLabel>(w, "LabReg")->text(), QStringLiteral("Registro: 25 de 250"));
  EXPECT_EQ(child<QLabel>(w, "LabPor")->text(), QStringLiteral("10%"));
  EXPECT_EQ(child<QProgressBar>(w, "Pb1")->value(), 10);
  EXPECT_EQ(child<QProgressBar>(w, "Pb2")->value(), 75);
  EXPECT_TRUE(child(w, "Pb2")->isVisible());
  // Ann1 holds the GIF written at the start of the test. It must be visible and hold a QMovie in
  // the Running state.
  QLabel* clip = child<QLabel>(w, "Ann1");
  EXPECT_TRUE(clip->isVisible());
  ASSERT_NE(clip->movie(), nullptr);
  EXPECT_EQ(clip->movie()->state(), QMovie::Running);
  // The picture is compared with progress.png while all the values above are on screen, before
  // FinalizarBar changes anything.
  expectPicture(w, "progress.png");

  // FinalizarBar(false) only hides the window, which findWindow still returns. FinalizarBar(true)
  // leaves no FrmBar window once events settle.
  bar.FinalizarBar(false);
  EXPECT_FALSE(w->isVisible());
  bar.FinalizarBar(true);
  settle();
  EXPECT_EQ(qt::findWindow(u"FrmBar"), nullptr);
}

TEST_F(QtWindowsTest, AClipQtCannotPlayIsReportedAndThePlayerStaysHidden) {
  // The file starts with a RIFF header but holds no clip, so Qt cannot play it.
  std::ofstream(folder / "roto.avi") << "RIFF not a clip";
  auto box = scriptBoxes();
  // The scripted box records every box shown and answers vbCancel to the one this test expects.
  box->answers = {vbCancel};
  clBarPgs bar;
  bar.IniciarBar(u"Copia", 10, true, false, u"", -1, -1);
  bar.IniFinAnima(path("roto.avi"), false);
  ASSERT_EQ(box->shown.size(), 1u);
  // 21 is the flag value that the message box table below maps to a critical box with Reintentar
  // and Cancelar.
  EXPECT_EQ(box->shown[0].flags, 21);
  EXPECT_NE(box->shown[0].prompt.find(u"No se puede reproducir el archivo de animación"), String::npos);
  QWidget* w = qt::findWindow(u"FrmBar");
  EXPECT_TRUE(child(w, "Ann1")->isHidden());
  EXPECT_EQ(w->height(), px(1710));  // the height step was abandoned
}

TEST_F(QtWindowsTest, TheMessageWindowShowsItsTextAndADoubleClickClosesIt) {
  clMssge msg;
  msg.IniciaForMsg(u"Actualizando los saldos de las cuentas del mes de marzo...");
  settle();
  QWidget* w = qt::findWindow(u"FrmMsg");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->size(), QSize(px(4455), px(720)));
  EXPECT_EQ(child<QLabel>(w, "LabMsg")->text(),
            QStringLiteral("Actualizando los saldos de las cuentas del mes de marzo..."));
  expectPicture(w, "message.png");

  QTest::mouseDClick(child(w, "LabMsg"), Qt::LeftButton);  // on the label: nothing
  EXPECT_TRUE(w->isVisible());
  // A double click on the window's own surface at (4, 4), outside the label, closes it, and no
  // FrmMsg window remains after settling.
  QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(4, 4));
  settle();
  EXPECT_EQ(qt::findWindow(u"FrmMsg"), nullptr);
  // MgTexto after the window has closed creates and shows it again with the new text, so the
  // caller does not have to reopen it.
  msg.MgTexto(u"Otra vez");
  QWidget* again = qt::findWindow(u"FrmMsg");
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->isVisible());
  EXPECT_EQ(child<QLabel>(again, "LabMsg")->text(), QStringLiteral("Otra vez"));
}

TEST_F(QtWindowsTest, ThePaletteMixesTheSlidersAndReturnsTheAcceptedColour) {
  // The hook runs on the dialog while ShowPaleta waits. It sets the three sliders, takes the
  // picture and presses CmdAce, which ends the wait.
  qt::setModalHook([&](QWidget& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Paleta de colores"));
    EXPECT_EQ(dialog.size(), QSize(px(4425), px(2640)));
    child<QScrollBar>(&dialog, "HScroll1")->setValue(255);
    child<QScrollBar>(&dialog, "HScroll2")->setValue(128);
    child<QScrollBar>(&dialog, "HScroll3")->setValue(0);
    expectPicture(&dialog, "palette.png");
    child<QPushButton>(&dialog, "CmdAce")->click();
  });
  clPaleta pal;
  pal.ShowPaleta(-1);
  // 33023 is 255 + 256 * 128 + 65536 * 0: the first, second and third sliders packed as in the
  // next test's formula.
  EXPECT_EQ(pal.palColor(), 33023);
  settle();
  EXPECT_EQ(qt::findWindow(u"FrmPal"), nullptr);
}

TEST_F(QtWindowsTest, ThePaletteOpensTheStandardColourDialogAndTheCloseBoxChoosesNothing) {
  // One hook serves both windows. On the palette it presses CmdPal, which opens a QColorDialog
  // that re-enters the hook through the first branch; then it presses CmdAce to accept what that
  // dialog chose.
  qt::setModalHook([](QWidget& window) {
    if (auto* colours = qobject_cast<QColorDialog*>(&window)) {
      EXPECT_EQ(colours->currentColor(), QColor(255, 255, 255));  // the sample's colour
      colours->setCurrentColor(QColor(0x12, 0x34, 0x56));
      colours->accept();
      return;
    }
    child<QPushButton>(&window, "CmdPal")->click();
    child<QPushButton>(&window, "CmdAce")->click();
  });
  clPaleta pal;
  pal.ShowPaleta(-1);
  // Red is the low byte, green is multiplied by 256 and blue by 65536, giving 0x12 + 0x3400 +
  // 0x560000.
  EXPECT_EQ(pal.palColor(), 0x12 + 256 * 0x34 + 65536 * 0x56);

  // Closing the window after moving a slider discards the change, so palColor keeps the 77 passed
  // to ShowPaleta.
  qt::setModalHook([](QWidget& dialog) {
    child<QScrollBar>(&dialog, "HScroll3")->setValue(200);
    dialog.close();
  });
  pal.ShowPaleta(77);
  EXPECT_EQ(pal.palColor(), 77);
}

// Each test of this fixture starts with the same files in folder: ana as JPG, PNG and a 64 by 64
// ICO, firma as BMP and GIF, and roto.jpg holding text that is no picture.
class QtPhotoTest : public QtWindowsTest {
 protected:
  QtPhotoTest() {
    // A portrait and a signature drawn here, in the formats the viewer reads.
    QImage photo(240, 300, QImage::Format_RGB32);
    photo.fill(QColor(70, 110, 160));
    QPainter p(&photo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(235, 200, 170));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRect(70, 50, 100, 120));
    p.setBrush(QColor(40, 40, 60));
    // QPainter angles are in sixteenths of a degree, so 180 * 16 draws the upper half of the given
    // rectangle's ellipse.
    p.drawChord(QRect(30, 170, 180, 220), 0, 180 * 16);
    p.end();
    photo.save(QString::fromStdString((folder / "ana.jpg").string()), "JPG");
    photo.save(QString::fromStdString((folder / "ana.png").string()), "PNG");
    photo.scaled(64, 64).save(QString::fromStdString((folder / "ana.ico").string()), "ICO");

    QImage signature(480, 220, QImage::Format_RGB32);
    signature.fill(Qt::white);
    QPainter s(&signature);
    s.setRenderHint(QPainter::Antialiasing);
    s.setPen(QPen(QColor(20, 30, 120), 5, Qt::SolidLine, Qt::RoundCap));
    QPainterPath stroke(QPointF(30, 150));
    stroke.cubicTo(80, 20, 130, 220, 180, 110);
    stroke.cubicTo(220, 30, 260, 190, 310, 120);
    stroke.cubicTo(350, 70, 400, 160, 450, 90);
    s.drawPath(stroke);
    s.end();
    signature.save(QString::fromStdString((folder / "firma.bmp").string()), "BMP");
    writeSpinnerGif((folder / "firma.gif").string());
    std::ofstream(folder / "roto.jpg") << "not a picture";
  }
  // ruta returns the fixture folder as the String that ShowVisor takes as its first argument.
  String ruta() const { return fromUtf8(folder.string()); }
};

TEST_F(QtPhotoTest, TheViewerShowsTheNameAndBothPicturesStretched) {
  clVisFot visor;
  visor.ShowVisor(ruta(), u"Ana María Gómez Restrepo", u"ana.jpg", u"firma.bmp");
  settle();
  QWidget* w = qt::findWindow(u"FrmFfo");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Visor de Fotos y Firmas"));
  EXPECT_FALSE(w->windowIcon().isNull());
  EXPECT_EQ(child<QLabel>(w, "LabNom")->text(), QStringLiteral("Ana María Gómez Restrepo"));
  QLabel* photo = child<QLabel>(w, "ImgFot");
  QLabel* signature = child<QLabel>(w, "ImgFir");
  EXPECT_TRUE(photo->hasScaledContents());
  EXPECT_FALSE(photo->pixmap().isNull());
  EXPECT_FALSE(signature->pixmap().isNull());
  // The layout: the name across, the photo on a third, the signature on the rest.
  EXPECT_EQ(w->size(), QSize(px(6000), px(2415)));
  EXPECT_EQ(child(w, "LabNom")->width(), w->width());
  // px(2000) is a third of the px(6000) window width.
  EXPECT_EQ(photo->width(), px(2000));
  EXPECT_EQ(signature->x(), photo->width());
  EXPECT_EQ(signature->x() + signature->width(), w->width());
  // The photo spans the window height less px(380).
  EXPECT_EQ(photo->height(), w->height() - px(380));
  expectPicture(w, "photo.png");
}

TEST_F(QtPhotoTest, EveryPictureFormatIsReadAndABrokenFileIsReported) {
  clVisFot visor;
  // The same visor is shown again for each file without unloading, and each call is checked on the
  // FrmFfo window it leaves.
  for (const char16_t* file : {u"ana.jpg", u"ana.png", u"ana.ico", u"firma.gif", u"firma.bmp"}) {
    visor.ShowVisor(ruta(), u"Ana", file, u"");
    QWidget* w = qt::findWindow(u"FrmFfo");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(child<QLabel>(w, "ImgFot")->pixmap().isNull()) << toUtf8(file);
  }
  auto box = scriptBoxes();
  box->answers = {vbCancel};
  // The visor is unloaded first, so the broken file goes into a window that does not yet hold a
  // picture.
  visor.UnloadVisor();
  settle();
  visor.ShowVisor(ruta(), u"Ana", u"roto.jpg", u"");
  ASSERT_EQ(box->shown.size(), 1u);
  // The broken file is reported in exactly one box, titled Error No. 481, which the script answers
  // with vbCancel.
  EXPECT_EQ(box->shown[0].title, u"Error No. 481");
  QWidget* w = qt::findWindow(u"FrmFfo");
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->isVisible());  // loaded, not shown
}

TEST_F(QtPhotoTest, TheViewerKeepsItsMinimumSizeAndEscapeClosesIt) {
  clVisFot visor;
  visor.ShowVisor(ruta(), u"Ana", u"ana.png", u"firma.gif");
  settle();
  QWidget* w = qt::findWindow(u"FrmFfo");
  ASSERT_NE(w, nullptr);
  // The requested size is far below the minimum, yet the frame must stay at least px(4500) by
  // px(2000).
  w->resize(100, 50);
  settle();
  EXPECT_GE(w->frameGeometry().width(), px(4500));
  EXPECT_GE(w->frameGeometry().height(), px(2000));
  const QRect screen = QApplication::primaryScreen()->geometry();
  // The frame's centre must be within 2 pixels of the primary screen's centre horizontally.
  EXPECT_NEAR(w->frameGeometry().center().x(), screen.center().x(), 2);

  QTest::keyClick(w, Qt::Key_Escape);
  settle();
  EXPECT_EQ(qt::findWindow(u"FrmFfo"), nullptr);
  EXPECT_TRUE(visor.VisEsLoad());
  visor.ShowVisor(u"??", u"??", u"??", u"??");
  ASSERT_NE(qt::findWindow(u"FrmFfo"), nullptr);
  EXPECT_TRUE(qt::findWindow(u"FrmFfo")->isVisible());
}

TEST_F(QtWindowsTest, MessageBoxesFollowTheClassicFlags) {
  struct Case {
    int32_t flags;
    QMessageBox::Icon icon;
    QStringList captions;
    QString pressed;  // "" presses the default button
    int32_t result;
  };
  // Each row gives the flags, the expected icon and button captions, the caption to press and the
  // value MsgBox must return. The rows with no caption check which button is the default.
  const Case cases[] = {
      {21, QMessageBox::Critical, {"Reintentar", "Cancelar"}, "", vbRetry},
      {274, QMessageBox::Critical, {"Anular", "Reintentar", "Omitir"}, "", vbRetry},
      {291, QMessageBox::Question, {"Sí", "No", "Cancelar"}, "", vbNo},
      {48, QMessageBox::Warning, {"Aceptar"}, "", vbOK},
      {17, QMessageBox::Critical, {"Aceptar", "Cancelar"}, "Cancelar", vbCancel},
      {64 + 4, QMessageBox::Information, {"Sí", "No"}, "Sí", vbYes},
  };
  for (const Case& c : cases) {
    QString text;
    // The hook is set again for each case, so it captures the current c and text by reference.
    // Because ASSERT_NE sits inside the lambda, a failure returns from the lambda only.
    qt::setModalHook([&](QWidget& window) {
      auto* box = qobject_cast<QMessageBox*>(&window);
      ASSERT_NE(box, nullptr);
      text = box->text();
      EXPECT_EQ(box->icon(), c.icon) << c.flags;
      QStringList captions;
      for (QAbstractButton* b : box->buttons()) captions << b->text();
      // Both caption lists are sorted, so the check covers which buttons exist and not their
      // order.
      std::sort(captions.begin(), captions.end());
      QStringList expected = c.captions;
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(captions, expected) << c.flags;
      // Starts from the default button and switches to the one whose caption matches pressed. An
      // empty pressed matches no captioned button, so the default is clicked.
      QAbstractButton* press = box->defaultButton();
      for (QAbstractButton* b : box->buttons())
        if (b->text() == c.pressed) press = b;
      press->click();
    });
    EXPECT_EQ(MsgBox(u"Línea uno\r\nLínea dos", c.flags, u"Título"), c.result) << c.flags;
    // The \r\n in the prompt reaches the box as a single \n.
    EXPECT_EQ(text, QStringLiteral("Línea uno\nLínea dos"));
  }
}

TEST_F(QtWindowsTest, TheCopyAndPasteKeysUseQtsClipboard) {
  clFunc f;
  // CopiarTexto puts the text on the application clipboard, where QClipboard reads it back
  // unchanged.
  f.CopiarTexto(67, 2, u"Código 1105");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Código 1105"));
  QGuiApplication::clipboard()->setText(QStringLiteral("Saldo inicial"));
  // PegarTexto returns the clipboard text when its second argument is 2, and an empty string when
  // it is 0.
  EXPECT_EQ(f.PegarTexto(86, 2), u"Saldo inicial");
  EXPECT_EQ(f.PegarTexto(86, 0), u"");
}

}  // namespace
}  // namespace brelmix::test
