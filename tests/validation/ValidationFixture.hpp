#pragma once
// A clFunc on the platform doubles, and the check that a validator showed exactly one
// validation box (or none).
#include <gtest/gtest.h>

#include "brelmix/clFunc.hpp"
#include "tests/support/Platform.hpp"

namespace brelmix::test {

class ValidationTest : public PlatformTest {
 protected:
  // No box when prompt is empty; otherwise one warning box with that prompt and title.
  // The boxes seen are cleared for the next case.
  void expectBox(const String& prompt, const String& title) {
    const size_t expected = prompt.empty() ? 0 : 1;
    EXPECT_EQ(box->shown.size(), expected) << (box->shown.empty() ? "" : toUtf8(box->shown.front().prompt));
    if (expected == 1 && box->shown.size() == 1) {
      EXPECT_EQ(box->shown[0].prompt, prompt);
      EXPECT_EQ(box->shown[0].title, title);
      EXPECT_EQ(box->shown[0].flags, 48);
    }
    box->shown.clear();
  }

  clFunc f;
};

}  // namespace brelmix::test
