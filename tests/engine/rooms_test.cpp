// Rooms, navigation and the opening and closing of zoom shots.
#include "tests/shared/engine_fixture.hpp"

namespace vm::test {
namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class RoomsTest : public FixtureLevelTest {};

TEST_F(RoomsTest, ButtonsFollowTheVisibilityTableOfEachRoom) {
  play();
  struct Case {
    const char* room;
    bool right, left;
  };
  // Room a2's right button stays hidden until zoom shot 4 opens the way.
  const Case cases[] = {{"a1", true, false}, {"a2", false, true}, {"a3", true, true}, {"a4", false, true}};
  for (const Case& c : cases) {
    // Jumping by label runs the same room entry as the buttons would, and reaches rooms whose way
    // is still closed.
    level_clip()->goto_and_stop(c.room);
    ticks(1);
    SCOPED_TRACE(c.room);
    EXPECT_EQ(visible("RightBtn"), c.right);
    EXPECT_EQ(visible("LeftBtn"), c.left);
    EXPECT_FALSE(visible("UpBtn"));
    EXPECT_FALSE(visible("DownBtn"));
    // The entry stores the clip's frame number, which is what a saved game later resumes from.
    EXPECT_EQ(tables().GME_FRAME, level_clip()->current_frame());
  }
}

TEST_F(RoomsTest, SideButtonsLeadToTheRoomsOfTheTargetTable) {
  play();
  press("RightBtn");
  EXPECT_EQ(level_clip()->current_label(), engine::kRoom2);
  press("LeftBtn");
  EXPECT_EQ(level_clip()->current_label(), engine::kRoom1);
  EXPECT_TRUE(at("Clip1/m1")->pressable()) << "the room arms its zoom shots on entry";
}

TEST_F(RoomsTest, OpeningBringsTheZoomShotToTheTopAndShowsOnlyTheDownButton) {
  play();
  ClipPtr room = at("Clip1");
  ClipPtr m1 = at("Clip1/m1");
  // Read before the opening, since raising the zoom shot changes its index.
  const int index = room->child_index(*m1);
  // If the shot were already on top, the check that it was raised would prove nothing.
  ASSERT_LT(index, room->num_display_entries() - 1);
  open_zoom(1);
  EXPECT_EQ(tables().GME_TOPCOUNT, 1);
  // The old index is kept in GME_ID so that closing can put the shot back among its neighbours.
  EXPECT_EQ(tables().GME_ID, index);
  EXPECT_EQ(room->child_index(*m1), room->num_display_entries() - 1);
  EXPECT_EQ(m1->current_label(), "a2");
  // An open shot no longer takes presses itself, which leaves them to the clips inside it.
  EXPECT_FALSE(m1->pressable());
  EXPECT_TRUE(visible("DownBtn"));
  EXPECT_FALSE(visible("RightBtn"));
  EXPECT_EQ(label("Clip1/m1/m1_1"), "a1") << "the inner clip waits for item 1";
}

TEST_F(RoomsTest, ClosingRestoresTheStackingIndexAndArmsTheRoomAgain) {
  play();
  ClipPtr room = at("Clip1");
  const int index = room->child_index(*at("Clip1/m1"));
  open_zoom(1);
  press("DownBtn");
  ticks(2);
  EXPECT_EQ(tables().GME_TOPCOUNT, 0);
  // Both fields return to 0, which for GME_TOPCOUNT means that no zoom shot is open.
  EXPECT_EQ(tables().GME_ID, 0);
  EXPECT_EQ(room->child_index(*at("Clip1/m1")), index);
  EXPECT_EQ(label("Clip1/m1"), "a1");
  // Opening one shot must not leave the others dead: the closing arms all three shots of room a1.
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(at("Clip1/m" + std::to_string(n))->pressable()) << n;
  EXPECT_TRUE(visible("RightBtn"));
  EXPECT_FALSE(visible("DownBtn"));
}

TEST_F(RoomsTest, AZoomShotStopsOpeningOnceItsConditionHoldsAtTheNextArming) {
  play();
  open_zoom(2);
  press("Clip1/m2/m2_1/obj1_0");
  press("Clip1/m2/m2_1/obj3_0");
  ms(600);
  EXPECT_EQ(tables().GME_TOPCOUNT, 2) << "taking its last item leaves it open";
  // Both items are taken, yet the mark is still unset, because the condition is checked when the
  // room is armed and not at each pick-up.
  EXPECT_FALSE(tables().complete(2));
  press("DownBtn");
  ticks(2);
  EXPECT_TRUE(tables().complete(2));
  EXPECT_FALSE(at("Clip1/m2")->pressable());
  // Pressing the completed shot must open nothing, so GME_TOPCOUNT stays 0.
  press("Clip1/m2");
  EXPECT_EQ(tables().GME_TOPCOUNT, 0);
}

TEST_F(RoomsTest, ConditionOfTwoReferencesNeedsBoth) {
  play();
  open_zoom(2);
  // Zoom shot 2 holds items 1 and 3, and its condition refers to both. With just item 1 taken,
  // closing must leave it pressable.
  press("Clip1/m2/m2_1/obj1_0");
  press("DownBtn");
  ticks(2);
  EXPECT_FALSE(tables().complete(2)) << "item 3 is still there";
  EXPECT_TRUE(at("Clip1/m2")->pressable());
}

TEST_F(RoomsTest, AZoomShotShutFromTheStartStaysShutUntilAScriptOpensIt) {
  play();
  level_clip()->goto_and_stop(engine::kRoom4);
  ticks(2);
  EXPECT_TRUE(tables().complete(7));
  EXPECT_FALSE(at("Clip4/m7")->pressable());
}

TEST_F(RoomsTest, AnUpButtonPressDoesNothing) {
  play();
  // Room entries hide this button, so it is shown by hand to give the press something to hit.
  at("UpBtn")->set_visible(true);
  press("UpBtn");
  EXPECT_EQ(level_clip()->current_label(), engine::kRoom1);
  EXPECT_EQ(tables().GME_TOPCOUNT, 0);
}

TEST_F(RoomsTest, NavigationButtonsAreFoundOnTheLevelClipWhenUsed) {
  create();
  // On the play page there are no navigation buttons at all.
  EXPECT_EQ(at("RightBtn"), nullptr);
  // Both calls run while the buttons do not exist and must cope with that. The checks after
  // Play_level show that the buttons are looked up again instead of being remembered as missing.
  engine().BTN_VISIBLE_FUN();
  engine().BTN_PROCESS_FUN();
  press("Play_level");
  ticks(2);
  EXPECT_TRUE(visible("RightBtn"));
  press("RightBtn");
  EXPECT_EQ(level_clip()->current_label(), engine::kRoom2);
}

TEST_F(RoomsTest, AWayOpenedByAScriptStaysOpenAfterAResume) {
  flow::SavedGame game{engine::fresh_state(fixture_content()), 0, 480, false};
  game.state.GME_FRAME = 3;
  // Frame 3 is room a2, whose right button is hidden in a fresh game. The change is part of the
  // saved state, so the way must still be open after loading.
  game.state.set_button_shown(3, engine::kRightBtn, true);
  device->game = game;
  create();
  press("LOADBTN");
  ticks(2);
  ASSERT_EQ(level_clip()->current_label(), engine::kRoom2);
  EXPECT_TRUE(visible("RightBtn"));
  // The button must also work, not just be visible: from a2 it leads on to a3.
  press("RightBtn");
  EXPECT_EQ(level_clip()->current_label(), engine::kRoom3);
}

}  // namespace
}  // namespace vm::test
