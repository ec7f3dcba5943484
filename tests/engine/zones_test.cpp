// The zone-script pattern on the fixture's zones.
#include <algorithm>

#include "tests/shared/engine_fixture.hpp"

namespace vm::test {
namespace {

// Shares two steps among the zone tests, looking up a line in the trace and taking zoom shot 3 to
// its done state, and is the base of ExitTest further down.
class ZonesTest : public FixtureLevelTest {
 protected:
  // Compares whole lines, so a line that merely begins with the text does not count.
  bool traced(const std::string& line) const { return std::count(trace.begin(), trace.end(), line) > 0; }
  // Item 3 into zoom shot 3's sub-zoom, with the animation played out.
  void solve_zone3() {
    give(3);
    open_zoom(3);
    // The press brings up the sub-zoom (label "a2"), and the drag then lands on the hitMc inside
    // it.
    press("Clip1/m3/m3_1/clickmc");
    drag(3, "Clip1/m3/m3_1/hitMc");
    // Eight ticks take the clip to "a4" and past the input lock; callers check both straight after
    // this.
    ticks(8);
  }
};

TEST_F(ZonesTest, HooksAreBoundAndTracedUnderTheirNames) {
  play();
  open_zoom(1);
  for (const char* line : {"hook CLIP_1_FUN", "step Z_1_FUN", "hook Z_1_CLIP_FUN_1", "hook Z_1_CLIP_FUN_2",
                           "hook Z_1_CLIP_SUB_FUN_1", "press ZOOM_PRESS_FUN"})
    EXPECT_TRUE(traced(line)) << line;
}

TEST_F(ZonesTest, ASubZoomEndsWithTheFirstDownPressAndTheZoomShotClosesWithTheSecond) {
  play();
  open_zoom(3);
  press("Clip1/m3/m3_1/clickmc");
  EXPECT_EQ(label("Clip1/m3/m3_1"), "a2");
  // DOWN_CLIP holds the clip of the open sub-zoom and is null without one. While it is set a down
  // press ends the sub-zoom; after that the next press closes the zoom shot and GME_TOPCOUNT, the
  // number of the open zoom shot, goes from 3 to 0.
  EXPECT_EQ(engine().DOWN_CLIP(), at("Clip1/m3/m3_1"));
  press("DownBtn");
  EXPECT_EQ(tables().GME_TOPCOUNT, 3) << "the zoom shot stays open";
  EXPECT_EQ(label("Clip1/m3/m3_1"), "a1");
  EXPECT_EQ(engine().DOWN_CLIP(), nullptr);
  EXPECT_TRUE(at("Clip1/m3/m3_1/clickmc")->pressable()) << "the spot is armed again";
  press("DownBtn");
  ticks(2);
  EXPECT_EQ(tables().GME_TOPCOUNT, 0);
  EXPECT_EQ(label("Clip1/m3"), "a1");
}

TEST_F(ZonesTest, AnItemUsedInTheSubZoomPlaysItOnAndEndsTheSubZoom) {
  play();
  solve_zone3();
  EXPECT_TRUE(tables().flag(kZone3Used));
  EXPECT_EQ(label("Clip1/m3/m3_1"), "a4");
  EXPECT_EQ(engine().DOWN_CLIP(), nullptr);
  EXPECT_TRUE(stage.input_enabled()) << "the wait after the animation lifts the lock";
  EXPECT_TRUE(visible("Clip1/m3/m3_1/obj4_0"));
  press("DownBtn");
  ticks(2);
  EXPECT_EQ(tables().GME_TOPCOUNT, 0) << "one press closes it: no sub-zoom is open";
  EXPECT_EQ(label("Clip1/m3"), "a3") << "the closed zoom shot shows its done state";
}

TEST_F(ZonesTest, AZoneWhoseTaskIsDoneOpensOnItsFinalWaitWithWhatIsLeft) {
  play();
  solve_zone3();
  press("DownBtn");
  ticks(2);
  open_zoom(3);
  // The second visit starts on "a4" instead of "a1", so the task is not asked for again and item 4
  // is still there to take.
  EXPECT_EQ(label("Clip1/m3/m3_1"), "a4");
  EXPECT_TRUE(at("Clip1/m3/m3_1/obj4_0")->pressable());
  press("Clip1/m3/m3_1/obj4_0");
  ms(600);
  press("DownBtn");
  ticks(2);
  EXPECT_FALSE(visible("Clip1/m3/obj4_0")) << "the done picture hides an item that is held";
  open_zoom(3);
  EXPECT_EQ(tables().GME_TOPCOUNT, 0) << "complete: item 4 taken";
}

TEST_F(ZonesTest, TheClosedPictureFollowsTheFlags) {
  play();
  EXPECT_EQ(label("Clip1/m1/m1_2"), "a1");
  engine().state().set_flag(kZone1Used);
  // The flag was set directly, with no zone step run, so the trip to the next room and back gives
  // the room an entry on which to choose the closed picture from it.
  press("RightBtn");
  press("LeftBtn");
  ticks(2);
  EXPECT_EQ(label("Clip1/m1/m1_2"), "a2");
  EXPECT_TRUE(visible("Clip1/m1/m1_2/obj2_0"));
  // Holding item 2 hides its picture in the room, though the flag behind "a2" stays set.
  engine().state().set_held(2);
  press("RightBtn");
  press("LeftBtn");
  ticks(2);
  EXPECT_FALSE(visible("Clip1/m1/m1_2/obj2_0"));
}

TEST_F(ZonesTest, ASelfClosingZoneClosesItselfOnceAndOpensTheWay) {
  play();
  press("RightBtn");
  ticks(2);
  // The way on is shut at first, so the visible RightBtn checked further down is a change made by
  // the zone.
  ASSERT_FALSE(visible("RightBtn"));
  open_zoom(4);
  press("Clip2/m4/m4_1/clickmc");
  EXPECT_FALSE(stage.input_enabled()) << "the animation holds the lock";
  // Stops at the first tick that shows "a3", so the next check still falls before the delayed
  // close. The limit of 10 turns an animation that never gets there into a failed check instead of
  // an endless loop.
  for (int k = 0; k < 10 && label("Clip2/m4/m4_1") != "a3"; ++k) ticks(1);
  EXPECT_EQ(label("Clip2/m4/m4_1"), "a3");
  EXPECT_EQ(tables().GME_TOPCOUNT, 4) << "not before the delay";
  ms(100);
  ticks(2);
  EXPECT_EQ(tables().GME_TOPCOUNT, 0);
  EXPECT_TRUE(tables().flag(kWayOpened));
  EXPECT_TRUE(stage.input_enabled());
  EXPECT_TRUE(visible("RightBtn"));
  EXPECT_EQ(label("Clip2/m4/m4_2"), "a2");
  EXPECT_TRUE(tables().complete(4)) << "the closing arms the room again, which finds it complete";
  EXPECT_FALSE(at("Clip2/m4")->pressable());
}

TEST_F(ZonesTest, ASelfClosingZoneStaysOpenOnLaterVisits) {
  // The zone's one-shot flag is set but the zoom shot is not complete (a
  // content whose completion asks for more): its final wait keeps it open.
  engine::LevelContent c = fixture_content();
  // Completion of zoom shot 4 now asks for kNoteSeen, which this test never sets, so the shot can
  // still be opened although kWayOpened is set.
  c.completion[4] = {engine::Ref::flag(kNoteSeen)};
  create(c);
  play();
  engine().state().set_flag(kLeverDown);
  engine().state().set_flag(kWayOpened);
  press("RightBtn");
  ticks(2);
  open_zoom(4);
  EXPECT_EQ(label("Clip2/m4/m4_1"), "a3");
  // Three times the 100 ms after which the first visit closes itself, so a repeated close would
  // show here.
  ms(300);
  EXPECT_EQ(tables().GME_TOPCOUNT, 4);
}

TEST_F(ZonesTest, TheSelfClosingStepLeavesAZoomShotClosedMeanwhileAlone) {
  play();
  press("RightBtn");
  ticks(2);
  open_zoom(4);
  press("Clip2/m4/m4_1/clickmc");
  ticks(6);
  // The press on clickmc locked input for the animation; it is switched on by hand so that the
  // down press gets through whether or not the lock has been lifted.
  stage.set_input_enabled(true);
  press("DownBtn");  // closed by the player before the delay ends
  ticks(2);
  // Another zoom shot has to be open when the delayed step falls due: a close that did not look at
  // which one is open would bring GME_TOPCOUNT from 5 to 0.
  open_zoom(5);
  ms(100);
  EXPECT_EQ(tables().GME_TOPCOUNT, 5) << "the delayed close must not close another zoom shot";
}

TEST_F(ZonesTest, ARoomTargetTakesAnItemInTheRoomViewAndOpensItsZoomShot) {
  play();
  give(2);
  level_clip()->goto_and_stop(engine::kRoom4);
  ticks(2);
  ASSERT_EQ(label("Clip4/m8"), "a1");
  drag(2, "Clip4/m8/hitMc");
  // kTargetUsed is checked right at the drop, kTargetDone after the ticks that play the animation
  // out to "a4".
  EXPECT_TRUE(tables().flag(kTargetUsed));
  ticks(8);
  EXPECT_EQ(label("Clip4/m8"), "a4");
  EXPECT_TRUE(tables().flag(kTargetDone));
  EXPECT_FALSE(tables().complete(7));
  EXPECT_TRUE(at("Clip4/m7")->pressable());
  EXPECT_EQ(query("panel"), "-") << "a single-target item is used up";
  open_zoom(7);
  EXPECT_EQ(tables().GME_TOPCOUNT, 7);
  EXPECT_TRUE(at("Clip4/m7/m7_1/obj8_0")->pressable());
}

TEST_F(ZonesTest, ARoomTargetAlreadyUsedShowsItsFinalStateAtEveryEntry) {
  play();
  // The same state that the drag leaves in the test above, set by hand so that room 4 is entered
  // with its target already done.
  engine().state().set_flag(kTargetUsed);
  engine().state().set_flag(kTargetDone);
  engine().state().set_complete(7, false);
  level_clip()->goto_and_stop(engine::kRoom4);
  ticks(2);
  EXPECT_EQ(label("Clip4/m8"), "a4");
  EXPECT_TRUE(at("Clip4/m7")->pressable());
}

TEST_F(ZonesTest, AZoneLeftInItsSubZoomIsResumedOnItsFirstWait) {
  play();
  open_zoom(3);
  press("Clip1/m3/m3_1/clickmc");
  ASSERT_NE(engine().DOWN_CLIP(), nullptr);
  // Saved while the sub-zoom is open. The new controller reopens zoom shot 3 on "a1" with
  // DOWN_CLIP null, so the sub-zoom itself is not brought back.
  level->SAVE_FUN();
  drop_level();
  level_clip()->goto_and_stop(engine::kPlayPage);
  create();
  press("LOADBTN");
  ticks(3);
  EXPECT_EQ(tables().GME_TOPCOUNT, 3);
  EXPECT_EQ(label("Clip1/m3/m3_1"), "a1");
  EXPECT_EQ(engine().DOWN_CLIP(), nullptr);
  press("DownBtn");
  ticks(2);
  EXPECT_EQ(tables().GME_TOPCOUNT, 0) << "one press closes it";
}

// Room a4 with zoom shot 7 open and item 9 in the panel.
class ExitTest : public ZonesTest {
 protected:
  // Starts play itself, so the tests here do not call play(). The flags and the completion come
  // before the move to room 4, because the room's entry reads them when it arms zoom shot 7.
  void SetUp() override {
    play();
    engine().state().set_flag(kTargetUsed);
    engine().state().set_flag(kTargetDone);
    engine().state().set_complete(7, false);
    give(9);
    level_clip()->goto_and_stop(engine::kRoom4);
    ticks(2);
    open_zoom(7);
  }
  void unlock_exit() {
    drag(9, "Clip4/m7/m7_1/hitMc");
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(tables().flag(kExitUnlocked));
  }
};

TEST_F(ExitTest, TheExitZoneClosesItselfAndTheDoorStartsTheLevelCompleteSequence) {
  unlock_exit();
  // Long enough for the whole chain: the zone closes itself, the door plays to "a3" and the advert
  // clip is shown.
  ms(400);
  EXPECT_EQ(tables().GME_TOPCOUNT, 0);
  EXPECT_TRUE(tables().flag(kExitOpened));
  EXPECT_TRUE(root.flags_.LevelCompletbg);
  EXPECT_FALSE(stage.input_enabled()) << "locked from the door's opening to the final page";
  EXPECT_FALSE(visible("RightBtn"));
  EXPECT_FALSE(visible("LeftBtn"));
  EXPECT_TRUE(visible("Clip4/m7/m7_2/door"));
  EXPECT_EQ(label("Clip4/m7/m7_2/door"), "a3");
  EXPECT_TRUE(root.advert_clip()->visible()) << "the door hands over to the advert clip";
}

TEST_F(ExitTest, SideButtonsStayHiddenWhateverRunsAfterTheDoorInTheSameTick) {
  unlock_exit();
  ms(400);
  // With the door still shut the calls below would prove nothing, so the test stops here in that
  // case.
  ASSERT_TRUE(tables().flag(kExitOpened));
  // The room entry and the navigation refresh run after the door's "a2" hook.
  engine().CLIP_ROOM_FUN(4);
  engine().BTN_VISIBLE_FUN();
  EXPECT_FALSE(visible("LeftBtn"));
  level->CLIP_PROCESS_FUN();
  ticks(2);
  EXPECT_FALSE(visible("LeftBtn"));
  EXPECT_FALSE(visible("RightBtn"));
}

TEST_F(ExitTest, SideButtonsStayHiddenWhenTheRoomEntryRunsBeforeTheDoor) {
  // The door's "a2" hook and a room entry in either order within one tick.
  for (bool entry_first : {true, false}) {
    SCOPED_TRACE(entry_first ? "entry first" : "door first");
    ClipPtr left = at("LeftBtn");
    if (entry_first) engine().CLIP_ROOM_FUN(4);
    // Setting the flag and hiding the button stand in for the door's hook, which lets the test
    // choose on which side of it the room entry runs.
    engine().state().set_flag(kExitOpened);
    left->set_visible(false);
    if (!entry_first) engine().CLIP_ROOM_FUN(4);
    engine().BTN_VISIBLE_FUN();
    EXPECT_FALSE(left->visible());
  }
}

}  // namespace
}  // namespace vm::test
