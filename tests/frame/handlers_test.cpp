/*
 * Tests detail::runSteps, which runs a list of steps in order and, when one raises a failure,
 * shows a message box whose answer picks the next move. Retry runs the failed step again, Ignore
 * goes on with the next step, and Abort or Cancel stop the run so it returns false. The Steps
 * helper records each step's name so the tests can check exactly which steps ran and how often.
 * Other tests cover detail::reported and detail::silent, which swallow a failure and return a
 * given default, and detail::currentFailure, which turns a caught standard exception into a
 * numbered failure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/handlers.hpp"
#include "frame/module_state.hpp"
#include "tests/support/Platform.hpp"

namespace brelmix::test {
namespace {

class HandlersTest : public PlatformTest {};

// Three steps; the second fails the first `failures` times it runs.
struct Steps {
  std::vector<std::string> ran;
  int failures;
  bool run(int32_t flags) {
    return detail::runSteps(u"Grabando", flags,
                            {[&] { ran.push_back("a"); },
                             [&] {
                               ran.push_back("b");
                               // Post-decrement: with failures at 2, the step raises on its first
                               // and second runs and passes on the third, so two Retry answers are
                               // needed to reach step c.
                               if (failures-- > 0) raise(errDeviceIo);
                             },
                             [&] { ran.push_back("c"); }});
  }
};

TEST_F(HandlersTest, RetryRunsTheFailedStepAgain) {
  box->answers = {vbRetry, vbRetry};
  Steps s{{}, 2};
  EXPECT_TRUE(s.run(274));
  EXPECT_EQ(s.ran, (std::vector<std::string>{"a", "b", "b", "b", "c"}));
  ASSERT_EQ(box->shown.size(), 2u);
  // The box title carries the number of the raised errDeviceIo, and the flags passed to run reach
  // the box unchanged.
  EXPECT_EQ(box->shown[0].title, u"Error No. 57");
  EXPECT_EQ(box->shown[0].flags, 274);
}

TEST_F(HandlersTest, IgnoreGoesOnWithTheNextStep) {
  box->answers = {vbIgnore};
  Steps s{{}, 1};
  EXPECT_TRUE(s.run(274));
  EXPECT_EQ(s.ran, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(HandlersTest, AnyOtherAnswerAbandonsTheRest) {
  for (int32_t answer : {vbAbort, vbCancel}) {
    box->answers = {answer};
    Steps s{{}, 1};
    EXPECT_FALSE(s.run(answer == vbAbort ? 274 : 21));
    EXPECT_EQ(s.ran, (std::vector<std::string>{"a", "b"}));
  }
}

TEST_F(HandlersTest, ReportedReturnsTheDefaultAfterOneBoxAndSilentShowsNone) {
  int r = detail::reported(u"Etiqueta", 17, -7, []() -> int { raise(errDivisionByZero); });
  EXPECT_EQ(r, -7);
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_NE(box->shown[0].prompt.find(u"División por cero"), String::npos);
  EXPECT_EQ(detail::silent(3, []() -> int { throw std::bad_alloc(); }), 3);
  EXPECT_EQ(box->shown.size(), 1u);
}

TEST_F(HandlersTest, StandardExceptionsBecomeClassicFailures) {
  try {
    throw std::bad_alloc();
  } catch (...) {
    EXPECT_EQ(detail::currentFailure().number(), errOutOfMemory);
  }
  try {
    throw std::out_of_range("x");
  } catch (...) {
    EXPECT_EQ(detail::currentFailure().number(), errInvalidCall);
  }
}

}  // namespace
}  // namespace brelmix::test
