// The chart window's own behaviour: its menu, Escape, the clipboard text of its data, the
// layout on resizing and the box of a failing handler.
#include <gtest/gtest.h>

#include "brelmix/Clipboard.hpp"
#include "charts/chart_form.hpp"
#include "tests/charts/ChartsFixture.hpp"

namespace brelmix::test {
namespace {

using Control = ChartWindow::Control;

class ChartWindowTest : public ChartsTest {
 protected:
  // The grid is filled by hand and drawn once without a modal wait; `from` marks the call log
  // after that, so each test compares only its own calls.
  ChartWindowTest() {
    graph.IniciarGraficos(Value(), u"", u"", u"", u"", u"", u"", false, true);
    graph.LlenarGridMatriz(0, 1, u"Ventas");
    graph.LlenarGridMatriz(1, 0, u"ENE");
    graph.LlenarGridMatriz(1, 1, u"100");
    graph.DibujarGrafico(false, -1);
    from = calls().size();
  }
  ChartWindow::Events& user() { return *window().events; }
  size_t from = 0;
};

TEST_F(ChartWindowTest, TheMenuCopiesPrintsChangesTheTypeAndHides) {
  user().optionChosen(charts::kOptCopy);
  user().optionChosen(charts::kOptPrint);
  // Copy copies the chart, print copies it and then prints the clipboard picture, the separator
  // records nothing, and a type choice sets the type and redraws.
  user().optionChosen(charts::kOptSeparator);
  user().chartTypeChosen(3);  // "Líneas &2D"
  EXPECT_EQ(callsSince(from), (Strings{"copyChart", "copyChart", "printClipboardPicture", "type 3", "redraw"}));
  EXPECT_EQ(window().chartType(), 3);
  EXPECT_TRUE(window().visible());
  user().optionChosen(charts::kOptExit);
  EXPECT_FALSE(window().visible());
  // Exit only hides the window; unloading is left to the controller.
  EXPECT_TRUE(window().loaded());  // hidden only; the controller unloads it
  window().show();
  // Enter is ignored, while Escape hides the window.
  user().keyDown(13);
  EXPECT_TRUE(window().visible());
  user().keyDown(27);
  EXPECT_FALSE(window().visible());
  EXPECT_TRUE(box->shown.empty());
}

TEST_F(ChartWindowTest, CopyingTheDataPutsTheGridAsTextOnTheClipboard) {
  platform::clipboard().setText(u"antes");
  user().optionChosen(charts::kOptCopyData);
  // The clipboard gets the grid as formatted by the draw, "100" having become "100.00", and
  // replaces the earlier text.
  EXPECT_EQ(platform::clipboard().text(), u"\tVentas\t\rENE\t100.00\t\r");
  EXPECT_EQ(callsSince(from), (Strings{"wait pointer", "normal pointer"}));
}

// A handler's failure gets its own box with flags 16 and "Error # " before the number, unlike the
// controller's "Error No." reports with flags 17; printing stops after the failed copy.
TEST_F(ChartWindowTest, AFailingHandlerTellsItInItsOwnBox) {
  displays->log.failures["copyChart"] = 1;
  user().optionChosen(charts::kOptPrint);
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].prompt, u"Error: Error de E/S en el dispositivo");
  EXPECT_EQ(box->shown[0].flags, 16);
  EXPECT_EQ(box->shown[0].title, u"Error # 57");
  EXPECT_EQ(callsSince(from), (Strings{"copyChart"}));  // nothing printed

  // The copy of the data puts the normal pointer back.
  struct FullClipboard : Clipboard {
    void clear() override {}
    // Raising from setText checks that the wait pointer is still put back when the copy of the
    // data fails.
    void setText(StringView) override { raise(errOutOfMemory); }
    String text() const override { return {}; }
  };
  platform::setClipboard(std::make_shared<FullClipboard>());
  user().optionChosen(charts::kOptCopyData);
  platform::setClipboard(nullptr);
  ASSERT_EQ(box->shown.size(), 2u);
  EXPECT_EQ(box->shown[1].title, u"Error # 7");
  EXPECT_EQ(calls().back(), "normal pointer");
  EXPECT_FALSE(window().waitPointer());
}

TEST_F(ChartWindowTest, ResizingKeepsASmallestSizeAndGivesTheChartTheHeightTheGridLeaves) {
  RecordingChartWindow& w = window();
  // A 2000 × 3000 window is grown to the smallest size of 3000 × 4000; the grid then takes the
  // bottom 2835 twips and the chart the rest above it less a 100-twip gap.
  w.setBounds({100, 200, 2000, 3000});
  user().resized();
  EXPECT_EQ(w.bounds(), (TwipsRect{100, 200, 3000, 4000}));
  const TwipsSize client = w.clientSize();  // 2880 x 3310
  EXPECT_EQ(w.controlBounds(Control::Chart), (TwipsRect{0, 0, client.width, client.height - (2835 + 100)}));
  EXPECT_EQ(w.controlBounds(Control::Grid), (TwipsRect{0, client.height - 2835, client.width, 2835}));

  w.setBounds({0, 0, 12000, 9000});
  user().resized();
  // A 12000 × 9000 window has an 11880 × 8310 client, so the chart is 8310 − 2935 = 5375 high.
  EXPECT_EQ(w.controlBounds(Control::Chart), (TwipsRect{0, 0, 11880, 8310 - 2935}));
  EXPECT_EQ(w.controlBounds(Control::Grid), (TwipsRect{0, 8310 - 2835, 11880, 2835}));

  // Minimised: nothing moves.
  const size_t before = calls().size();
  // While minimised only the window's own bounds change; the controls keep their earlier layout.
  w.isMinimised = true;
  w.setBounds({0, 0, 100, 100});
  user().resized();
  EXPECT_EQ(callsSince(before), (Strings{"window 0,0,100,100"}));
  EXPECT_EQ(w.controlBounds(Control::Grid).width, 11880);
}

}  // namespace
}  // namespace brelmix::test
