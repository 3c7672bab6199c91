#pragma once
// A clFunc on the platform doubles, with checks of the error reports its date members show.
#include <gtest/gtest.h>

#include <string>

#include "brelmix/clFunc.hpp"
#include "tests/support/Dates.hpp"
#include "tests/support/Platform.hpp"

namespace brelmix::test {

class DatesTest : public PlatformTest {
 protected:
  // Exactly one box was shown since the last check: the common report with the label,
  // flags 17 and the failure's number in the title.
  void expectReport(const String& etiqueta, int32_t numero) {
    ASSERT_EQ(box->shown.size(), 1u);
    const ShownBox& b = box->shown.front();
    EXPECT_EQ(b.flags, 17);
    EXPECT_EQ(b.title, u"Error No. " + fromUtf8(std::to_string(numero)));
    EXPECT_NE(b.prompt.find(u" " + etiqueta + u" Módulo: Functions Library"), String::npos) << toUtf8(b.prompt);
    box->shown.clear();
  }
  // Exactly one own box: the member's text followed by the description, flags 16.
  void expectOwnBox(const String& prompt, int32_t numero) {
    ASSERT_EQ(box->shown.size(), 1u);
    const ShownBox& b = box->shown.front();
    EXPECT_EQ(b.prompt, prompt);
    EXPECT_EQ(b.flags, 16);
    EXPECT_EQ(b.title, u"No." + fromUtf8(std::to_string(numero)));
    box->shown.clear();
  }
  void expectNoBox() {
    EXPECT_TRUE(box->shown.empty());
    box->shown.clear();
  }

  clFunc f;
};

}  // namespace brelmix::test
