// Doors and the level exit on their fixture zones.

#include <gtest/gtest.h>

#include "tests/puzzles/door_support.hpp"

namespace vm::test {
namespace {

// Level 2's exit: a dial lock in a sub-zoom, its zone closing itself on "a4".
DoorZone level2_exit() {
  return DoorZone(2, 19, ZonePlan{"L2Z19", 19, {Step::Click, Step::Panel, Step::Anim, Step::Rest}, 0, 20, true});
}
// Level 3's exit: item 9, then an ordered-press lock in a sub-zoom.
DoorZone level3_exit() {
  return DoorZone(3, 7, ZonePlan{"L3Z7", 7, {Step::Item, Step::Anim, Step::Click, Step::Panel, Step::Anim, Step::Rest},
                                 7, 8, true});
}
// Level 3's inner door: item 12 used, the zone closes itself on "a3".
DoorZone level3_inner_door() {
  return DoorZone(3, 21, ZonePlan{"L3Z21", 21, {Step::Item, Step::Anim, Step::Rest}, 24, 24, true});
}

bool advert_running(const FixtureZone& zone) {
  ClipPtr advert = zone.level.root_access.advert;
  ClipPtr ins = advert ? advert->child("ins") : nullptr;
  return advert && advert->visible() && advert->current_label() == "a2" && ins && ins->current_label() == "a2" &&
         ins->playing();
}

// Solving the board closes the zoom shot by itself; the room picture then
// shows the exit door, which opens without a press: done flag, input
// locked, side buttons hidden, the level-complete flag, and on "a3" the
// hand-over to the advert clip.
TEST(Door, Level1ExitOpensAfterTheBoardAndHandsOver) {
  BoardZone zone;
  zone.to_panel();
  zone.press_down("b1");
  for (const char* arrow : {"d3", "d2", "d1", "d2", "d1"}) zone.press_down(arrow);
  ASSERT_TRUE(zone.run_to("a6"));
  zone.wait_ms(70);
  ASSERT_EQ(zone.inner(), nullptr);
  EXPECT_EQ(zone.room_picture()->current_label(), "a2");
  ClipPtr door = zone.door_clip();
  ASSERT_NE(door, nullptr);
  EXPECT_TRUE(zone.input_on()) << "Level 1 lifts the lock as its zoom shot closes";

  zone.stage.tick();  // the door's first hook runs as it is shown
  EXPECT_TRUE(zone.level.flag(11));
  EXPECT_FALSE(zone.input_on());
  EXPECT_FALSE(zone.nav_shown("RightBtn"));
  EXPECT_FALSE(zone.nav_shown("LeftBtn"));
  EXPECT_TRUE(zone.level.root_access.shared.LevelCompletbg);
  EXPECT_FALSE(advert_running(zone));

  for (int i = 0; i < 10 && door->current_label() != "a3"; ++i) zone.stage.tick();
  EXPECT_EQ(door->current_label(), "a3");
  zone.stage.tick();
  EXPECT_FALSE(door->playing());
  EXPECT_TRUE(advert_running(zone));
  EXPECT_EQ(zone.level.remove_lists, 0);
  for (int k = 1; k <= 4; ++k)
    EXPECT_EQ(zone.level.count("hook Z_7_CLIP_door_FUN_" + std::to_string(k)), k == 4 ? 0 : 1) << k;
}

// A level resumed with its exit door's done flag set shows the door's done
// label at once: in Level 1 the level-complete sequence again, in Levels 2
// and 3 straight to the final page.
TEST(Door, DoneLabelOnAResumedLevel) {
  {
    BoardZone zone;
    for (int f : {8, 9, 10, 11}) zone.level.set_flag(f);
    zone.zoom()->goto_and_stop("a2");
    zone.zoom()->goto_and_stop("a1");
    zone.stage.tick();
    EXPECT_EQ(zone.door_clip()->current_label(), "a3");
    EXPECT_TRUE(advert_running(zone));
    EXPECT_EQ(zone.level.count("hook Z_7_CLIP_door_FUN_2"), 0);
    EXPECT_EQ(zone.level.remove_lists, 0);
  }
  struct Exit {
    DoorZone (*make)();
    int trigger, done;
    const char* hook;
  };
  for (const Exit e : {Exit{level2_exit, 21, 22, "hook Z_19_CLIP_door_FUN_4"},
                       Exit{level3_exit, 9, 10, "hook Z_7_CLIP_door_FUN_4"}}) {
    SCOPED_TRACE(e.hook);
    DoorZone zone = e.make();
    zone.level.set_flag(e.trigger);
    zone.level.set_flag(e.done);
    zone.level.DisabledFunc();
    zone.zoom()->goto_and_stop("a2");
    zone.zoom()->goto_and_stop("a1");
    zone.stage.tick();
    EXPECT_EQ(zone.door_clip(), nullptr) << "the level clip left the room for the final page";
    EXPECT_EQ(zone.stage.root()->current_label(), "FinalPage");
    EXPECT_EQ(zone.level.remove_lists, 1);
    EXPECT_TRUE(zone.input_on());
    EXPECT_FALSE(advert_running(zone));
    EXPECT_EQ(zone.level.count(e.hook), 1);
  }
}

// The exit doors of Levels 2 and 3 open the same way once their zone has
// closed itself, 120 ms after its last label, with input left locked.
TEST(Door, LaterExitsOpenAfterTheirZoneClosesItself) {
  struct Exit {
    DoorZone (*make)();
    int one_shot, done;
  };
  for (const Exit e : {Exit{level2_exit, 21, 22}, Exit{level3_exit, 9, 10}}) {
    SCOPED_TRACE(e.one_shot);
    DoorZone zone = e.make();
    zone.level.set_flag(zone.plan.solved_flag);  // the zone's lock is solved
    zone.level.set_flag(zone.plan.item_flag);
    zone.level.DisabledFunc();
    zone.open();  // the close-up's first hook sends it on to its last label
    ASSERT_EQ(zone.label(), "a" + std::to_string(zone.plan.steps.size()));
    zone.stage.run_ticks(3);  // 100 ms
    EXPECT_NE(zone.inner(), nullptr);
    zone.wait_ms(20);
    EXPECT_EQ(zone.inner(), nullptr);
    EXPECT_TRUE(zone.level.flag(e.one_shot));
    EXPECT_FALSE(zone.input_on());
    zone.stage.tick();
    EXPECT_TRUE(zone.level.flag(e.done));
    for (int i = 0; i < 10 && !advert_running(zone); ++i) zone.stage.tick();
    EXPECT_TRUE(advert_running(zone));
    EXPECT_EQ(zone.door_clip()->current_label(), "a3");
  }
}

// The inner door: it opens once after its zone closed itself, gives input
// back on "a3", plays on to "a4" and offers item 18 inside it; shown again,
// it opens straight on "a4".
TEST(Door, InnerDoorOffersItsPickUp) {
  DoorZone zone = level3_inner_door();
  zone.open();
  zone.use_item();
  ASSERT_TRUE(zone.run_to("a3"));
  zone.wait_ms(120);
  ASSERT_EQ(zone.inner(), nullptr);
  EXPECT_TRUE(zone.level.flag(27));
  ClipPtr door = zone.door_clip();
  ASSERT_NE(door, nullptr);
  zone.stage.tick();
  EXPECT_TRUE(zone.level.flag(28));
  EXPECT_FALSE(zone.input_on());
  EXPECT_TRUE(zone.nav_shown("RightBtn")) << "an inner door leaves the side buttons alone";
  EXPECT_FALSE(zone.level.root_access.shared.LevelCompletbg);
  for (int i = 0; i < 12 && door->current_label() != "a4"; ++i) zone.stage.tick();
  EXPECT_EQ(door->current_label(), "a4");
  EXPECT_TRUE(zone.input_on());
  ASSERT_EQ(zone.level.pickups.size(), 1u);
  EXPECT_EQ(zone.level.pickups[0].first, door);
  EXPECT_EQ(zone.level.pickups[0].second, std::vector<int>{18});
  EXPECT_NE(door->child("obj18_0"), nullptr);

  zone.level.pickups.clear();
  zone.zoom()->goto_and_stop("a2");
  zone.zoom()->goto_and_stop("a1");
  zone.stage.tick();
  EXPECT_EQ(zone.door_clip()->current_label(), "a4");
  EXPECT_EQ(zone.level.pickups.size(), 1u);
  EXPECT_FALSE(advert_running(zone));
}

// Without its trigger flag the room picture shows no door.
TEST(Door, NoDoorBeforeItsTrigger) {
  DoorZone zone = level2_exit();
  EXPECT_EQ(zone.room_picture()->current_label(), "a1");
  EXPECT_EQ(zone.door_clip(), nullptr);
  zone.wait_ms(500);
  EXPECT_FALSE(zone.level.flag(22));
  EXPECT_TRUE(zone.input_on());
}

// A zoom shot the player closes while its self-closing delay runs is not
// closed a second time (which would close whatever is open by then); the
// one-shot flag is still set, so the door shows.
TEST(Door, SelfClosingAfterThePlayerClosedTheZoomShot) {
  BoardZone zone;
  zone.level.set_flag(8);
  zone.level.set_flag(9);
  zone.open();
  zone.stage.tick();
  ASSERT_EQ(zone.label(), "a6");
  ASSERT_TRUE(zone.input_on());
  zone.down();
  ASSERT_EQ(zone.inner(), nullptr);
  zone.wait_ms(100);
  EXPECT_TRUE(zone.level.flag(10));
  EXPECT_EQ(zone.level.count("call DOWN_SET_FUN"), 0);
  EXPECT_EQ(zone.room_picture()->current_label(), "a2");
}

}  // namespace
}  // namespace vm::test
