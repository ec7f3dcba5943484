// Level 2's zones played on its art with presses and drags: the items
// that leave the panel while their examine window shows, item 18 dropped on
// a window frame, both tile panels, the two-stage lock, the exit door and the
// way on to room "a4".
#include <gtest/gtest.h>

#include <algorithm>

#include "levels/level2/level2_tables.hpp"
#include "tests/level2/level2_game_support.hpp"

namespace vm::test {
namespace {

namespace l2 = levels::level2;

class Level2Zones : public Level2Test {
 protected:
  void SetUp() override { play(); }
  std::string part(int n, const std::string& name) const { return inner(n) + "/" + name; }
  std::string window_part(int frame, const std::string& name) const {
    return "IN_WIN_PAN/in_" + std::to_string(frame) + "/" + name;
  }
  void examine(int item) {
    press("PAN_MC/CONT_MC/md" + std::to_string(item));
    ticks(2);  // the window content's first hook runs on the next tick
  }
  // Room "a4" reached as if zoom shot 27 had opened the way.
  void open_way() {
    level->engine().state().set_button_shown(l2::kLockedWayFrame, engine::kRightBtn, true);
    level->engine().BTN_VISIBLE_FUN();
  }
  bool in_panel(int item) const {
    const auto p = panel();
    return std::find(p.begin(), p.end(), item) != p.end();
  }
  void set_dials(int n, const std::vector<int>& frames) {
    for (std::size_t k = 0; k < frames.size(); ++k) set_dial(n, static_cast<int>(k) + 1, frames[k]);
  }
  int tile(int n, int k) const { return frame(part(n, "m" + std::to_string(k))); }
  void swap(int n, int a, int b) {
    press(part(n, "m" + std::to_string(a)));
    press(part(n, "m" + std::to_string(b)));
    ASSERT_TRUE(run_until([&] { return input_on(); }, 2000)) << "the swap of " << a << " and " << b << " ends";
  }
  std::vector<int> tiles(int n, int count) const {
    std::vector<int> f;
    for (int k = 1; k <= count; ++k) f.push_back(tile(n, k));
    return f;
  }
};

// ---------------------------------------------------------------- windows

// Taking the pick-up inside window frames 4 and 6 removes the frame's own
// item from the panel while the window shows it; the close button stays so
// the window can still be closed.
TEST_F(Level2Zones, ThePickUpInsideAWindowTakesTheWindowsItemOutWhileItShows) {
  for (const l2::WindowFrame& w : l2::window_frames()) {
    if (w.leaves_when_taken == 0) continue;
    SCOPED_TRACE("window frame " + std::to_string(w.frame));
    fresh_tables();
    give(w.item);
    examine(w.item);
    ASSERT_EQ(label("IN_WIN_PAN"), "a" + std::to_string(w.frame));
    EXPECT_FALSE(visible(window_part(w.frame, "obj" + std::to_string(w.pickup) + "_0")));
    press(window_part(w.frame, "clickmc"));
    EXPECT_TRUE(flag(w.flag));
    EXPECT_FALSE(input_on()) << "the window's content opens with input locked";
    ASSERT_TRUE(rests_on("IN_WIN_PAN/in_" + std::to_string(w.frame), "a3"));
    press(window_part(w.frame, "obj" + std::to_string(w.pickup) + "_0"));
    EXPECT_TRUE(held(w.pickup));
    EXPECT_FALSE(in_panel(w.item));
    EXPECT_EQ(label("IN_WIN_PAN"), "a" + std::to_string(w.frame)) << "the window stays until closed";
    ASSERT_TRUE(visible("CloseBtn"));
    press("CloseBtn");
    EXPECT_EQ(label("IN_WIN_PAN"), "empty");
  }
}

// Zoom shot 13's lock opens while window frame 5 shows item 11, the lock's
// clue: the item leaves the panel at that moment and the window still closes.
// The last dial stands clear of the window's card, so it can be pressed
// while the window shows.
TEST_F(Level2Zones, ALockTakingTheShownItemLeavesItsWindowClosable) {
  const auto solution = l2::dial_lock(13).solution;
  give(11);
  open_zoom(13);
  press(part(13, "clickmc"));
  set_dials(13, solution);
  press(part(13, "c1"));  // away from its target
  examine(11);
  ASSERT_EQ(label("IN_WIN_PAN"), "a5");
  press(window_part(5, "clickmc"));
  ASSERT_TRUE(rests_on("IN_WIN_PAN/in_5", "a3"));
  EXPECT_TRUE(flag(48));
  set_dial(13, 1, solution[0]);
  ASSERT_TRUE(run_until([&] { return flag(13); }, 1000));
  EXPECT_FALSE(in_panel(11));
  EXPECT_EQ(label("IN_WIN_PAN"), "a5");
  ASSERT_TRUE(rests_on(inner(13), "a4"));
  EXPECT_TRUE(visible(part(13, "obj9_0")));
  EXPECT_TRUE(visible(part(13, "obj10_0")));
  ASSERT_TRUE(visible("CloseBtn"));
  press("CloseBtn");
  EXPECT_EQ(label("IN_WIN_PAN"), "empty");
  // Both items of the zone, and the zone keeps opening until both are held.
  press(part(13, "obj9_0"));
  down();
  EXPECT_FALSE(level->engine().tables().complete(13));
  open_zoom(13);
  press(part(13, "obj10_0"));
  down();
  EXPECT_TRUE(held(9) && held(10));
  EXPECT_EQ(label(room_path(13) + "/m13"), "a3");
  EXPECT_FALSE(visible(room_path(13) + "/m13/obj9_0"));
  EXPECT_FALSE(visible(room_path(13) + "/m13/obj10_0"));
}

TEST_F(Level2Zones, ItemEighteenDroppedOnWindowFrameTwoIsUsedThere) {
  give(4);
  give(18);
  open_zoom(1);
  drag(18, part(1, "hitMc"));  // its one use is on the window
  EXPECT_FALSE(flag(45));
  EXPECT_TRUE(in_panel(18));
  down();
  examine(4);
  ASSERT_EQ(label("IN_WIN_PAN"), "a2");
  drag(18, window_part(2, "hitMc"));
  EXPECT_TRUE(flag(45));
  EXPECT_FALSE(in_panel(18));
  EXPECT_TRUE(in_panel(4));
  ASSERT_TRUE(rests_on("IN_WIN_PAN/in_2", "a3"));
  press("CloseBtn");
  examine(4);
  EXPECT_EQ(label("IN_WIN_PAN/in_2"), "a3") << "opened again it shows the item used";
}

// ---------------------------------------------------------------- tiles

TEST_F(Level2Zones, TheFourTilesSwapOnlyWithNeighboursAndOpenOnTheirTargets) {
  give(3);
  open_way();
  go_to_room(4);
  EXPECT_EQ(label(room_path(34) + "/m34"), "a1");
  open_zoom(34);
  drag(3, inner(34));  // only in the sub-zoom
  EXPECT_FALSE(flag(40));
  press(part(34, "clickmc"));
  drag(3, part(34, "hitMc"));
  EXPECT_TRUE(flag(40));
  ASSERT_TRUE(rests_on(inner(34), "a4"));
  down();
  EXPECT_EQ(label(room_path(34) + "/m34"), "a4") << "the zone's stage between use and tiles";
  open_zoom(34);
  ASSERT_EQ(label(inner(34)), "a4") << "reopened it shows the tiles at once";
  const auto start = l2::tile_panel(34).start_frames;
  EXPECT_EQ(tiles(34, 4), start);

  press(part(34, "m1"));
  press(part(34, "m3"));  // no neighbour: ignored, tile 1 stays selected
  ms(600);
  EXPECT_EQ(tiles(34, 4), start);
  press(part(34, "m1"));  // after an ignored press the selected tile does nothing
  ms(600);
  EXPECT_EQ(tiles(34, 4), start);
  press(part(34, "m2"));
  ASSERT_TRUE(run_until([&] { return input_on(); }, 2000));
  EXPECT_EQ(tiles(34, 4), (std::vector<int>{start[1], start[0], start[2], start[3]}));
  EXPECT_FALSE(flag(41)) << "a swap that leaves the panel unsolved opens nothing";

  // Bubble the pictures into place with neighbour swaps.
  const auto target = l2::tile_panel(34).targets;
  for (int pass = 0; pass < 4 && !flag(41); ++pass)
    for (int k = 1; k < 4 && !flag(41); ++k)
      if (tile(34, k) > tile(34, k + 1)) swap(34, k, k + 1);
  EXPECT_TRUE(flag(41));
  ASSERT_TRUE(rests_on(inner(34), "a6"));
  press(part(34, "obj21_0"));
  EXPECT_TRUE(held(21));
  down();
  EXPECT_EQ(label(room_path(34) + "/m34"), "a3");
  (void)target;
}

TEST_F(Level2Zones, AnyTwoOfTheTwelveTilesSwapAndTheTargetsOpenThePanel) {
  give(12);
  open_zoom(21);
  drag(12, part(21, "hitMc"));
  EXPECT_TRUE(flag(24));
  ASSERT_TRUE(rests_on(inner(21), "a3"));
  const auto target = l2::tile_panel(21).targets;
  swap(21, 1, 12);  // far apart, and still a swap
  EXPECT_EQ(tile(21, 1), 1);
  EXPECT_EQ(tile(21, 12), 1);
  swap(21, 1, 2);
  EXPECT_EQ(tile(21, 1), 2);
  EXPECT_FALSE(flag(50));
  // Each place in turn takes the picture it wants from a later tile.
  for (int k = 1; k <= 12 && !flag(50); ++k) {
    if (tile(21, k) == target[static_cast<std::size_t>(k - 1)]) continue;
    int from = 0;
    for (int j = k + 1; j <= 12 && from == 0; ++j)
      if (tile(21, j) == target[static_cast<std::size_t>(k - 1)] && tile(21, j) != target[static_cast<std::size_t>(j - 1)])
        from = j;
    ASSERT_NE(from, 0) << "no tile holds the picture place " << k << " wants";
    swap(21, k, from);
  }
  EXPECT_TRUE(flag(50));
  ASSERT_TRUE(rests_on(inner(21), "a5"));
  press(part(21, "obj15_0"));
  down();
  EXPECT_EQ(label(room_path(21) + "/m21"), "a3");
  EXPECT_FALSE(visible(room_path(21) + "/m21/obj15_0"));
}

// ---------------------------------------------------------------- two-stage lock

TEST_F(Level2Zones, TheTwoStageLockFixesItsFirstDialOnlyOnceTheClueIsFound) {
  give(7);
  open_way();
  open_zoom(33);
  EXPECT_EQ(frame(part(33, "s5")), 2);
  EXPECT_EQ(frame(part(33, "s7")), 2);
  set_dial(33, 1, 7);
  EXPECT_TRUE(visible(part(33, "c1"))) << "without the clue the first stage does not hold";
  EXPECT_EQ(frame(part(33, "s5")), 2);
  set_dial(33, 2, 6);
  ms(500);
  EXPECT_FALSE(flag(39));
  press(part(33, "c1"));
  EXPECT_EQ(frame(part(33, "c1")), 8) << "stepped on past its target";

  examine(7);  // the clue: item 7 seen in window frame 1
  EXPECT_TRUE(flag(44));
  press("CloseBtn");
  set_dial(33, 1, 7);
  EXPECT_FALSE(visible(part(33, "c1")));
  EXPECT_FALSE(pressable(part(33, "c1")));
  EXPECT_EQ(frame(part(33, "s5")), 1);
  EXPECT_EQ(frame(part(33, "s7")), 2);
  EXPECT_FALSE(input_on()) << "c2 already on its target: the same press opens the lock";
  ASSERT_TRUE(run_until([&] { return flag(39); }, 1000));
  EXPECT_FALSE(in_panel(7));
  ASSERT_TRUE(rests_on(inner(33), "a3"));
  EXPECT_TRUE(visible(part(33, "obj20_0")));
}

// ---------------------------------------------------------------- bells

// The bell goes back to its idle look after every ring, so the panel's tally
// shows the rings of the visit, and shows when the visit is spoilt.
TEST_F(Level2Zones, RingsBeforeTheClueSpoilTheVisitAndTheTallySaysSo) {
  open_zoom(6);
  const std::string tally = part(6, "count");
  EXPECT_EQ(frame(tally), 1);
  for (int k = 1; k <= 5; ++k) {
    press(part(6, "c1"));
    EXPECT_EQ(frame(part(6, "c1")), 2) << "rung";
    ms(400);
    EXPECT_EQ(frame(part(6, "c1")), 1) << "back to idle";
  }
  EXPECT_FALSE(flag(6));
  EXPECT_EQ(frame(tally), 1 + 5 + 6) << "five rings, spoilt";
  set_flags({27});
  press(part(6, "c1"));
  ms(1000);
  EXPECT_FALSE(flag(6)) << "the visit stays spoilt";
  down();
  open_zoom(6);
  EXPECT_EQ(frame(tally), 1) << "a new visit counts afresh";
  for (int k = 1; k <= 4; ++k) {
    press(part(6, "c1"));
    ms(400);
  }
  EXPECT_EQ(frame(tally), 5);
  press(part(6, "c1"));
  ASSERT_TRUE(run_until([&] { return flag(6); }, 1000));
  ASSERT_TRUE(rests_on(inner(6), "a3"));
  EXPECT_TRUE(visible(part(6, "obj6_0")));
}

// ---------------------------------------------------------------- exit door

TEST_F(Level2Zones, TheExitLockOpensTheDoorInTheRoomWithoutAFurtherPress) {
  const auto solution = l2::dial_lock(19).solution;
  open_zoom(19);
  press(part(19, "clickmc"));
  set_dials(19, solution);
  ms(500);
  EXPECT_FALSE(flag(20)) << "without flag 17 the setting opens nothing";
  set_flags({17});
  press(part(19, "c1"));  // away from its target and round again
  set_dial(19, 1, solution[0]);
  ASSERT_TRUE(run_until([&] { return flag(20); }, 1000));
  ASSERT_TRUE(run_until([&] { return flag(21); }, 2000)) << "the close-up closes itself";
  EXPECT_EQ(level->engine().tables().GME_TOPCOUNT, 0);
  EXPECT_EQ(label(picture(19)), "a2");
  ASSERT_TRUE(run_until([&] { return flag(22); }, 1000)) << "the door opens without a press";
  EXPECT_FALSE(input_on());
  EXPECT_FALSE(visible("RightBtn"));
  EXPECT_FALSE(visible("LeftBtn"));
  EXPECT_TRUE(root.flags().LevelCompletbg);
  ASSERT_TRUE(run_until([&] { return label(picture(19) + "/door") == "a3" && !at(picture(19) + "/door")->playing(); }));
  EXPECT_TRUE(advert->visible());
  EXPECT_EQ(advert->current_label(), "a2");
}

// ---------------------------------------------------------------- the way on

TEST_F(Level2Zones, ItemTenOpensTheWayToRoomA4AndTheWayIsSaved) {
  give(10);
  go_to_room(3);
  EXPECT_FALSE(visible("RightBtn"));
  EXPECT_TRUE(visible("LeftBtn"));
  open_zoom(27);
  drag(10, part(27, "hitMc"));
  EXPECT_TRUE(flag(30));
  ASSERT_TRUE(run_until([&] { return flag(31); }, 2000));
  EXPECT_EQ(level->engine().tables().GME_TOPCOUNT, 0) << "the zoom shot closed itself";
  EXPECT_TRUE(input_on());
  EXPECT_TRUE(visible("RightBtn"));
  EXPECT_FALSE(pressable(room_path(27) + "/m27")) << "done once its item is used";
  go_to_room(4);

  level->SAVE_FUN();
  drop_level();
  level_clip()->goto_and_stop(engine::kPlayPage);  // as Home leaves it for the next visit
  load();
  EXPECT_TRUE(level->engine().tables().button_shown(4, engine::kRightBtn));
  go_to_room(3);
  EXPECT_TRUE(visible("RightBtn"));
  go_to_room(4);
}

TEST_F(Level2Zones, RoomA2OffersItsRoomPickUpOnEveryEntryUntilHeld) {
  go_to_room(2);
  ASSERT_TRUE(visible("Clip2/obj25_0"));
  press("Clip2/obj25_0");
  EXPECT_TRUE(held(25));
  go_to_room(1);
  go_to_room(2);
  EXPECT_FALSE(visible("Clip2/obj25_0"));
}

}  // namespace
}  // namespace vm::test
