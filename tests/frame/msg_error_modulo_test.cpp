/*
 * Tests MsgErrorModulo. It builds a three-line report from a failure, a label and the module name
 * held in the thread's module state, and stores it in gMsgError. When asked to show it, it
 * displays the report in a box titled with the failure number. The button pressed becomes a
 * result, also kept in gRespError: 0 to retry, 1 to skip and -1 to abandon.
 */
#include <gtest/gtest.h>

#include "frame/MsgErrorModulo.hpp"
#include "frame/module_state.hpp"
#include "tests/support/Platform.hpp"

namespace brelmix::test {
namespace {

using detail::mdTool;
using detail::MsgErrorModulo;

class MsgErrorModuloTest : public PlatformTest {};

TEST_F(MsgErrorModuloTest, BuildsTheThreeLineReportAndShowsItWithTheNumberInTheTitle) {
  mdTool().gNomModulo = u"Functions Library";
  Error failure(13, u"No coinciden los tipos", u"Brelmix.clFunc");
  MsgErrorModulo(13, failure, u"Digito DV NIT", 17, true);

  const String expected =
      u"Se ha producido un error en el módulo Tarvik - Tools \r\n"
      u"[ 13  No coinciden los tipos ]\r\n"
      u" Origen (Programa,Módulo o Control) : Brelmix.clFunc Digito DV NIT Módulo: Functions Library";
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].prompt, expected);
  EXPECT_EQ(box->shown[0].flags, 17);
  EXPECT_EQ(box->shown[0].title, u"Error No. 13");
  EXPECT_EQ(mdTool().gMsgError, expected);
}

TEST_F(MsgErrorModuloTest, EmptyLabelKeepsItsBlankAndBlankModuleLabelAddsNothing) {
  // A module name of blanks only leaves off the trailing Módulo part. The empty label still keeps
  // the blank that separates it, as the final space after the source s in the expected text shows.
  mdTool().gNomModulo = u"   ";
  MsgErrorModulo(5, Error(5, u"d", u"s"), u"", 17, false);
  EXPECT_EQ(mdTool().gMsgError,
            u"Se ha producido un error en el módulo Tarvik - Tools \r\n[ 5  d ]\r\n"
            u" Origen (Programa,Módulo o Control) : s ");
}

TEST_F(MsgErrorModuloTest, NotShownReturnsAbandonButStillRebuildsTheText) {
  mdTool().gMsgError = u"old";
  mdTool().gRespError = 0;
  // With show set to false, no box appears and the result is -1 whatever the flags. The old
  // gMsgError is still replaced.
  EXPECT_EQ(MsgErrorModulo(6, Error(6), u"x", 274, false), -1);
  EXPECT_EQ(mdTool().gRespError, -1);
  EXPECT_TRUE(box->shown.empty());
  EXPECT_NE(mdTool().gMsgError.find(u"[ 6  Desbordamiento ]"), String::npos);
}

TEST_F(MsgErrorModuloTest, MapsTheButtonPressedToRetrySkipOrAbandon) {
  struct Case {
    int32_t flags;
    int32_t button;
    int32_t expected;
  } cases[] = {
      {17, vbOK, -1},     {17, vbCancel, -1}, {21, vbRetry, 0}, {21, vbCancel, -1}, {274, vbRetry, 0},
      {274, vbIgnore, 1}, {274, vbAbort, -1}, {291, vbYes, 0},  {291, vbNo, -1},    {291, vbCancel, -1},
  };
  for (const auto& c : cases) {
    box->answers.push_back(c.button);
    EXPECT_EQ(MsgErrorModulo(9, Error(9), u"l", c.flags, true), c.expected) << c.flags << "/" << c.button;
    EXPECT_EQ(mdTool().gRespError, c.expected);
  }
}

}  // namespace
}  // namespace brelmix::test
