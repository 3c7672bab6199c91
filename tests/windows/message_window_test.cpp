/*
 * Tests clMssge over the recording displays. A text given while the window is closed is only
 * stored and is shown at the next opening. A window that is open or was unloaded by a double click
 * is reused. Failures in opening and closing are reported in a message box, while a failure during
 * the MgTexto assignment reaches its caller.
 */
#include <gtest/gtest.h>

#include "brelmix/clMssge.hpp"
#include "tests/support/FailureNumber.hpp"
#include "tests/windows/WindowsFixture.hpp"

namespace brelmix::test {
namespace {

using Strings = std::vector<std::string>;

class MessageWindowTest : public WindowsTest {
 protected:
  // Valid only after clMssge has made its window.
  RecordingMessage& window() { return *displays->message; }
  clMssge msg;
};

TEST_F(MessageWindowTest, CreationNamesTheModuleAndReleaseClosesTheWindow) {
  EXPECT_EQ(moduleLabel(), u"Modulo Mensajes");
  {
    // The inner scope destroys other, and its destruction unloads the window and blanks the module
    // label.
    clMssge other;
    other.IniciaForMsg(u"Un momento");
  }
  EXPECT_EQ(calls().back(), "unload");
  EXPECT_EQ(moduleLabel(), u"");
}

TEST_F(MessageWindowTest, ATextSetBeforeOpeningIsOnlyStoredAndThenShown) {
  msg.MgTexto(u"Calculando saldos");
  EXPECT_EQ(msg.MgTexto(), u"Calculando saldos");
  EXPECT_TRUE(calls().empty());
  msg.IniciaForMsg();
  EXPECT_TRUE(window().visible());
  EXPECT_EQ(window().text, u"Calculando saldos");
}

TEST_F(MessageWindowTest, ABlankTextKeepsTheStoredOneAndASecondOpeningReusesTheWindow) {
  msg.IniciaForMsg(u"Primero");
  // A whitespace-only text is ignored rather than stored.
  msg.IniciaForMsg(u"   ");
  EXPECT_EQ(msg.MgTexto(), u"Primero");
  EXPECT_EQ(window().text, u"Primero");
  size_t from = calls().size();
  msg.IniciaForMsg(u" Segundo ");
  // A second opening of a loaded window only sets the text and repaints. No new window is made.
  EXPECT_EQ(callsSince(from), (Strings{"text= Segundo ", "repaintText"}));
  EXPECT_EQ(displays->made, 1);
  msg.MgTexto(u"Tercero");
  EXPECT_EQ(window().text, u"Tercero");
}

TEST_F(MessageWindowTest, AfterClosingATextIsOnlyStoredUntilTheWindowOpensAgain) {
  msg.IniciaForMsg(u"Uno");
  msg.FinBarMsg();
  EXPECT_EQ(calls().back(), "unload");
  size_t from = calls().size();
  msg.MgTexto(u"Dos");
  msg.FinBarMsg();
  EXPECT_TRUE(callsSince(from).empty());
  msg.IniciaForMsg();
  EXPECT_TRUE(window().visible());
  EXPECT_EQ(window().text, u"Dos");
}

TEST_F(MessageWindowTest, ADoubleClickUnloadsTheWindowAndTheNextTextOpensItAgain) {
  msg.IniciaForMsg(u"Uno");
  window().events->doubleClicked();
  EXPECT_FALSE(window().loaded());
  size_t from = calls().size();
  msg.MgTexto(u"Dos");
  // The first text after a double click reloads, fills, shows and repaints the same window object.
  EXPECT_EQ(callsSince(from), (Strings{"load", "text=Dos", "show", "repaintText"}));
  EXPECT_EQ(displays->made, 1);
}

TEST_F(MessageWindowTest, FailuresAreReportedByTheMethodsAndReachTheCallerOfTheAssignment) {
  displays->log.failures["show"] = 1;
  msg.IniciaForMsg(u"Uno");
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].flags, 17);
  EXPECT_NE(box->shown[0].prompt.find(u" Inicia Módulo: Modulo Mensajes"), String::npos);
  msg.MgTexto(u"Sin ventana");  // the failed opening left the window closed: only stored

  msg.IniciaForMsg(u"Uno");
  displays->log.failures["setText"] = 1;
  // The text is stored before the failing window call, so MgTexto reads "Dos" even though the
  // assignment raised errDeviceIo.
  EXPECT_EQ(failureNumber([&] { msg.MgTexto(u"Dos"); }), errDeviceIo);
  EXPECT_EQ(msg.MgTexto(), u"Dos");

  displays->log.failures["unload"] = 1;
  msg.FinBarMsg();
  ASSERT_EQ(box->shown.size(), 2u);
  EXPECT_NE(box->shown[1].prompt.find(u" Fin Msg Módulo: Modulo Mensajes"), String::npos);
}

}  // namespace
}  // namespace brelmix::test
