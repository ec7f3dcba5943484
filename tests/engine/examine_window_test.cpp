// The examine window: opening from the panel, content hooks, collect-inside
// rule and the close button.
#include "tests/shared/engine_fixture.hpp"

namespace vm::test {
namespace {

// Drives the window through panel presses. Items 5, 7 and 8 own window frames 1, 2 and 3, whose
// contents are the clips in_1, in_2 and in_3.
class ExamineWindowTest : public FixtureLevelTest {
 protected:
  void tap_item(int i) { press("PAN_MC/CONT_MC/md" + std::to_string(i)); }
  // 0 means that no window is shown.
  int shown() { return engine().window_frame(); }
  // Item 5's window opened and its box opened: item 6 lies inside.
  void open_box() {
    // The two ticks let the window's content arm its click area; the six after the press let the
    // box play through to a3. The helper must stay void, because ASSERT_EQ returns from it without
    // a value.
    give(5);
    tap_item(5);
    ticks(2);
    press("IN_WIN_PAN/in_1/clickmc");
    ticks(6);
    ASSERT_EQ(label("IN_WIN_PAN/in_1"), "a3");
  }
};

TEST_F(ExamineWindowTest, PressingAnExaminableItemOpensItsFrameWithTheCloseButton) {
  play();
  give(5);
  EXPECT_EQ(label("IN_WIN_PAN"), "empty");
  EXPECT_FALSE(visible("CloseBtn"));
  tap_item(5);
  EXPECT_EQ(shown(), 1);
  EXPECT_TRUE(visible("CloseBtn"));
  EXPECT_FALSE(engine().PAN_PRESSED()) << "an examined item is not dragged";
  ticks(2);
  EXPECT_TRUE(at("IN_WIN_PAN/in_1/clickmc")->pressable());
  press("CloseBtn");
  EXPECT_EQ(label("IN_WIN_PAN"), "empty");
  EXPECT_FALSE(visible("CloseBtn"));
}

TEST_F(ExamineWindowTest, AnotherExaminableItemDoesNothingWhileAWindowIsOpen) {
  play();
  give(5);
  give(8);
  tap_item(5);
  // The press on item 8 is ignored, not queued: frame 3 appears only after the window is closed
  // and the item pressed again.
  tap_item(8);
  EXPECT_EQ(shown(), 1);
  press("CloseBtn");
  tap_item(8);
  EXPECT_EQ(shown(), 3);
}

TEST_F(ExamineWindowTest, AViewOnlyWindowSetsItsFlagWhenSeen) {
  play();
  give(8);
  tap_item(8);
  // The content sets the flag by itself once it is shown; no press inside the window is needed.
  ticks(2);
  EXPECT_TRUE(tables().flag(kNoteSeen));
  EXPECT_EQ(query("panel"), "8") << "its item stays in the panel";
}

TEST_F(ExamineWindowTest, PressToOpenPlaysTheContentAndOffersWhatIsInside) {
  play();
  open_box();
  EXPECT_TRUE(tables().flag(kBoxOpened));
  EXPECT_TRUE(stage.input_enabled());
  EXPECT_TRUE(at("IN_WIN_PAN/in_1/obj6_0")->pressable());
}

TEST_F(ExamineWindowTest, CollectingWhatIsInsideTakesTheItemOutWhileTheWindowStaysOpen) {
  play();
  give(1);
  open_box();  // panel 5, 1
  // Item 5 is removed first, leaving 1, and item 6 then goes in front, which gives 6,1. The other
  // order would pass through a panel of three.
  press("IN_WIN_PAN/in_1/obj6_0");
  EXPECT_EQ(query("panel"), "6,1") << "item 5 left before item 6 came in";
  EXPECT_EQ(shown(), 1);
  // Outlasts the half-second flight of item 6 to the panel.
  ms(600);
  press("CloseBtn");
  EXPECT_EQ(label("IN_WIN_PAN"), "empty");
  EXPECT_EQ(query("panel"), "6,1");
}

TEST_F(ExamineWindowTest, AnItemPickedUpElsewhereFirstDoesNotTakeTheWindowItemOut) {
  play();
  give(5);
  // Marks item 6 as taken without putting it in the panel. The rule that removes item 5 belongs to
  // the pick-up inside the window, so opening the window must leave item 5 alone.
  engine().state().set_held(6);  // taken while the window was closed
  tap_item(5);
  ticks(2);
  EXPECT_EQ(query("panel"), "5") << "opening the window checks nothing";
}

TEST_F(ExamineWindowTest, AWindowWhoseItemLeftThePanelKeepsItsCloseButton) {
  play();
  open_box();
  open_zoom(1);  // opening a zoom shot hides the close button
  EXPECT_FALSE(visible("CloseBtn"));
  // Pressing item 5 again would normally bring the close button back. This pick-up takes item 5
  // out of the panel, so the engine has to show the button itself.
  press("IN_WIN_PAN/in_1/obj6_0");
  ASSERT_FALSE(tables().in_panel(5));
  EXPECT_TRUE(visible("CloseBtn")) << "nothing else could close the window now";
  press("DownBtn");
  ticks(2);
  EXPECT_TRUE(visible("CloseBtn")) << "closing the zoom shot leaves it up";
  press("RightBtn");
  ticks(2);
  EXPECT_TRUE(visible("CloseBtn")) << "so does a room change";
  press("CloseBtn");
  EXPECT_EQ(label("IN_WIN_PAN"), "empty");
  EXPECT_FALSE(visible("CloseBtn"));
}

TEST_F(ExamineWindowTest, AfterARoomChangeTheShownItemBringsTheCloseButtonBack) {
  play();
  give(5);
  tap_item(5);
  press("RightBtn");
  ticks(2);
  EXPECT_EQ(shown(), 1) << "the window keeps what it shows";
  EXPECT_FALSE(visible("CloseBtn"));
  // The item whose window is already open is the exception to the rule that panel items do nothing
  // behind a window: its press restores the button.
  tap_item(5);
  EXPECT_TRUE(visible("CloseBtn"));
}

TEST_F(ExamineWindowTest, ItemDroppedInPlaysTheContentAndReopensOnItsLastState) {
  play();
  give(7);
  give(6);
  tap_item(7);
  ticks(2);
  drag(6, "IN_WIN_PAN/in_2/hitMc");
  EXPECT_TRUE(tables().flag(kNoteFilled));
  // Gives the content time to play from the drop to a3 and release the input lock.
  ticks(6);
  EXPECT_EQ(label("IN_WIN_PAN/in_2"), "a3");
  EXPECT_TRUE(stage.input_enabled());
  press("CloseBtn");
  // Reopening must pick the state from the flag set by the drop, not start the content again from
  // its first label.
  tap_item(7);
  ticks(2);
  EXPECT_EQ(label("IN_WIN_PAN/in_2"), "a3");
}

TEST_F(ExamineWindowTest, TheGameBehindAnOpenWindowStaysLive) {
  play();
  give(5);
  tap_item(5);
  press("RightBtn");
  EXPECT_EQ(level_clip()->current_label(), engine::kRoom2);
}

}  // namespace
}  // namespace vm::test
