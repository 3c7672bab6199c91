#include <gtest/gtest.h>

#include <array>

#include "brelmix/clPaleta.hpp"
#include "tests/windows/WindowsFixture.hpp"

namespace brelmix::test {
namespace {

class PaletteTest : public WindowsTest {
 protected:
  // The user's actions while the dialog is shown.
  void user(std::function<void(RecordingPalette&)> actions) { displays->paletteUser = std::move(actions); }

  clPaleta pal;
};

void accept(RecordingPalette& p) { p.events->acceptClicked(); }
void cancel(RecordingPalette& p) { p.events->cancelClicked(); }

TEST_F(PaletteTest, TheSlidersMixTheAcceptedColour) {
  user([](RecordingPalette& p) {
    p.move(0, 255);
    p.move(1, 128);
    p.move(2, 0);
    accept(p);
  });
  pal.ShowPaleta(-1);
  EXPECT_EQ(pal.palColor(), 33023);
  EXPECT_TRUE(displays->log.has("sample 255"));
  EXPECT_EQ(displays->log.calls.back(), "unload");
}

TEST_F(PaletteTest, AcceptingUntouchedGivesWhiteAndBlackChangesNothing) {
  user(accept);
  pal.ShowPaleta(-1);
  EXPECT_EQ(pal.palColor(), 16777215);

  pal.palColor(4660);
  user([](RecordingPalette& p) {
    for (int i = 0; i < 3; ++i) p.move(i, 0);
    accept(p);
  });
  pal.ShowPaleta(-1);
  EXPECT_EQ(pal.palColor(), 4660);  // the result text "0" is no choice
}

TEST_F(PaletteTest, CancelOrTheCloseBoxKeepsTheColourAsTheCallSetIt) {
  pal.palColor(77);
  user([](RecordingPalette& p) {
    p.move(2, 200);
    cancel(p);
  });
  pal.ShowPaleta(-1);
  EXPECT_EQ(pal.palColor(), 77);
  pal.ShowPaleta(255);
  EXPECT_EQ(pal.palColor(), 255);

  user([](RecordingPalette& p) {
    p.move(1, 90);
    p.unload();
    p.events->closed();
  });
  pal.ShowPaleta(-1);
  EXPECT_EQ(pal.palColor(), 255);
  EXPECT_EQ(displays->made, 3);  // a new dialog each time
}

// The sample starts white; the sliders at the colour the call leaves in palColor, so the
// first slider moved changes one part of that colour.
TEST_F(PaletteTest, EveryDialogStartsWithAWhiteSampleAndTheSlidersAtTheColour) {
  struct Case {
    int32_t before, given;
    std::array<int32_t, 3> sliders;
    int32_t afterBlueAt1;
  };
  const Case cases[] = {
      {255, -1, {255, 0, 0}, 255 + 65536},
      {0, 33023, {255, 128, 0}, 33023 + 65536},
      {0, 16777215, {255, 255, 255}, 255 + 256 * 255 + 65536},
      {4660, -1, {0x34, 0x12, 0}, 4660 + 65536},
      {0, -1, {0, 0, 0}, 65536},
      {0, -7, {0, 0, 0}, 65536},        // no colour: the sliders stay at 0
      {0, 16777216, {0, 0, 0}, 65536},  // nor above white
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    pal.palColor(c.before);
    int32_t startSample = -1;
    std::array<int32_t, 3> startSliders{-1, -1, -1};
    user([&](RecordingPalette& p) {
      startSample = p.sampleColour();
      startSliders = p.sliders;
      p.move(2, 1);
      accept(p);
    });
    pal.ShowPaleta(c.given);
    EXPECT_EQ(startSample, 16777215);
    EXPECT_EQ(startSliders, c.sliders);
    EXPECT_EQ(pal.palColor(), c.afterBlueAt1);
  }
  EXPECT_FALSE(displays->log.has("sample 16777215"));  // placing the sliders mixes nothing
}

TEST_F(PaletteTest, TheStandardDialogStartsAtTheSampleAndItsChoiceBecomesTheSample) {
  displays->paletteDialogAnswer = 4210752;
  user([](RecordingPalette& p) {
    p.move(0, 10);
    p.events->paletteClicked();
    EXPECT_EQ(p.dialogInitial, 10);
    EXPECT_EQ(p.sliders[0], 10);  // the sliders keep their positions
    accept(p);
  });
  pal.ShowPaleta(-1);
  EXPECT_EQ(pal.palColor(), 4210752);

  displays->paletteDialogAnswer.reset();  // the user cancels the standard dialog
  user([](RecordingPalette& p) {
    p.move(0, 10);
    p.events->paletteClicked();
    accept(p);
  });
  pal.ShowPaleta(0);  // the sliders start at black
  EXPECT_EQ(pal.palColor(), 10);
}

TEST_F(PaletteTest, FailuresAreReportedWhereTheyHappen) {
  struct Case {
    const char* operation;
    std::function<void(RecordingPalette&)> actions;
    const char16_t* label;
  };
  const Case cases[] = {
      {"chooseColour", [](RecordingPalette& p) { p.events->paletteClicked(); }, u" Show Paleta"},
      // The dialog stays up after the failed Accept; the user then cancels.
      {"hide",
       [](RecordingPalette& p) {
         accept(p);
         cancel(p);
       },
       u" aceptar"},
      {"showModal", nullptr, u" Show paleta"},
  };
  for (const Case& c : cases) {
    box->shown.clear();
    displays->log.failures[c.operation] = 1;
    user(c.actions);
    pal.ShowPaleta(99);
    EXPECT_EQ(pal.palColor(), 99) << c.operation;
    ASSERT_EQ(box->shown.size(), 1u) << c.operation;
    EXPECT_EQ(box->shown[0].flags, 17);
    // clPaleta leaves the module label alone: here it is blank, so the label ends the report.
    EXPECT_TRUE(box->shown[0].prompt.ends_with(c.label)) << c.operation;
  }
  // Cancel ignores its failures.
  box->shown.clear();
  displays->log.failures["hide"] = 1;
  user(cancel);
  pal.ShowPaleta(-1);
  EXPECT_TRUE(box->shown.empty());
}

TEST(PaletteWithoutDisplay, EndsAtOnceWithoutAChoice) {
  clPaleta pal;
  pal.ShowPaleta(255);
  EXPECT_EQ(pal.palColor(), 255);
}

}  // namespace
}  // namespace brelmix::test
