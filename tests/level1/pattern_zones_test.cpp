// Every zone of the two common shapes played once on the game's art: an
// item used on the close-up, or a dial lock behind its further close-up,
// each with what lies behind it and the room picture afterwards.
#include <gtest/gtest.h>

#include <ostream>

#include "levels/level1/level1_content.hpp"
#include "levels/level1/level1_tables.hpp"
#include "tests/shared/level_game.hpp"

namespace vm::test {
namespace {

struct ItemUse {
  // A pickup of 0 means that nothing lies behind to be taken; flag is the one that using the item
  // must set.
  int zoom, item, flag, pickup;
  int clue_of = 0;  // the lock whose solved flag closes the zoom shot instead
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ItemUse; failures then name the zoom shot and item instead of dumping bytes.
void PrintTo(const ItemUse& z, std::ostream* os) { *os << "zoom shot " << z.zoom << ", item " << z.item; }

class ItemUseZones : public Level1Test, public ::testing::WithParamInterface<ItemUse> {
 protected:
  void SetUp() override { play(); }
};

// Follows one zone from label "a1" through the item's use to "a3", then checks the room picture.
// Rows with a clue_of go on to reopen the zoom shot and to see it shut for good.
TEST_P(ItemUseZones, TheItemOpensThePlaceAndWhatLiesThereIsTaken) {
  const ItemUse z = GetParam();
  give(z.item);
  open_zoom(z.zoom);
  ASSERT_EQ(label(inner(z.zoom)), "a1");
  drag(z.item, inner(z.zoom) + "/hitMc");
  EXPECT_TRUE(flag(z.flag));
  // Input is locked while the opening plays, so the pick-up can be pressed only after rests_on()
  // has seen "a3".
  EXPECT_FALSE(input_on());
  EXPECT_EQ(panel(), std::vector<int>{}) << "the item is used up";
  ASSERT_TRUE(rests_on(inner(z.zoom), "a3"));
  // For zoom shot 1, whose pickup is 2, the path ends in "/obj2_0". With a pickup of 0 the path is
  // built but not used.
  const std::string pick = inner(z.zoom) + "/obj" + std::to_string(z.pickup) + "_0";
  if (z.pickup) {
    ASSERT_TRUE(pressable(pick));
    press(pick);
    EXPECT_TRUE(held(z.pickup));
  }
  down();
  EXPECT_EQ(label(picture(z.zoom)), "a2");
  if (z.pickup) {
    // The room picture has its own clip of the item, which must go as well once the item is taken
    // from the close-up.
    EXPECT_FALSE(visible(picture(z.zoom) + "/obj" + std::to_string(z.pickup) + "_0"));
  }
  // After use the zoom shot can no longer be opened from the room, unless it holds a clue.
  EXPECT_EQ(pressable(room_path(z.zoom) + "/m" + std::to_string(z.zoom)), z.clue_of != 0);
  if (!z.clue_of) return;
  // A clue stays to be read again, in its used state, until its lock opens.
  open_zoom(z.zoom);
  EXPECT_EQ(label(inner(z.zoom)), "a3");
  // Reopening goes straight to the used state: no opening plays again, so no lock is taken.
  EXPECT_TRUE(input_on());
  down();
  // Sets the lock's solved flag directly instead of playing the lock.
  set_flags({z.clue_of});
  // Leaves for a neighbouring room and comes back, so the hot spot is checked on a fresh entry
  // with the flag set. Room 1 has to go up to 2; room 3, for example, goes down to 2.
  go_to_room(room() == 1 ? 2 : room() - 1);
  go_to_room(engine::room_of(levels::level1_content(), z.zoom));
  EXPECT_FALSE(pressable(room_path(z.zoom) + "/m" + std::to_string(z.zoom)));
}

// ItemUse{12, 17, 16, 0, 4} reads: item 17 used on zoom shot 12 sets flag 16, gives nothing, and
// the zoom shot stays open to the player until flag 4 is set. Zoom numbers must not repeat, as
// they make the test names.
INSTANTIATE_TEST_SUITE_P(Level1, ItemUseZones,
                         ::testing::Values(ItemUse{1, 1, 1, 2}, ItemUse{3, 4, 3, 5}, ItemUse{5, 7, 5, 8},
                                           ItemUse{8, 12, 12, 1}, ItemUse{11, 15, 15, 16},
                                           ItemUse{12, 17, 16, 0, 4}, ItemUse{15, 2, 19, 0, 14},
                                           ItemUse{16, 9, 20, 11}, ItemUse{17, 13, 21, 0, 2},
                                           ItemUse{18, 3, 22, 12}, ItemUse{19, 19, 23, 17},
                                           ItemUse{24, 18, 28, 13}),
                         [](const auto& param_info) { return "zoom" + std::to_string(param_info.param.zoom); });

struct Dials {
  // used_up is an item that must leave the panel when the lock opens, or 0 for none.
  int zoom, pickup, used_up;
};

void PrintTo(const Dials& z, std::ostream* os) { *os << "zoom shot " << z.zoom; }

class DialZones : public Level1Test, public ::testing::WithParamInterface<Dials> {
 protected:
  void SetUp() override { play(); }
};

TEST_P(DialZones, TheCodeOpensTheLockOnceItsClueIsFound) {
  const Dials z = GetParam();
  // Gate flag, solution and solved flag come from the level's own table, so a changed code needs
  // no change here.
  const puzzles::DialLockTable lock = levels::level1::dial_lock_table(z.zoom);
  if (z.used_up) give(z.used_up);
  // Stands in for finding the clue, which is not played here.
  set_flags({lock.gate_flag});
  open_zoom(z.zoom);
  press(inner(z.zoom) + "/clickmc");
  ASSERT_EQ(label(inner(z.zoom)), "a2");
  // Dial clips count from 1 but the solution is indexed from 0: dial 1 takes solution[0].
  for (int k = 1; k <= lock.dials; ++k) set_dial(z.zoom, k, lock.solution[static_cast<std::size_t>(k - 1)]);
  EXPECT_FALSE(input_on()) << "the lock opened";
  EXPECT_EQ(panel(), std::vector<int>{}) << "an examined item that held the code is used up at once";
  ASSERT_TRUE(rests_on(inner(z.zoom), "a4"));
  EXPECT_TRUE(flag(lock.solved_flag));
  // With the sub-zoom ended, the down button has no inner close-up left to leave, which is why a
  // single down() further on closes the zoom shot.
  EXPECT_EQ(level->engine().DOWN_CLIP(), nullptr);
  press(inner(z.zoom) + "/obj" + std::to_string(z.pickup) + "_0");
  EXPECT_TRUE(held(z.pickup));
  down();
  EXPECT_EQ(level->engine().tables().GME_TOPCOUNT, 0) << "one press closes: the sub-zoom has ended";
  EXPECT_EQ(label(picture(z.zoom)), "a2");
  EXPECT_FALSE(pressable(room_path(z.zoom) + "/m" + std::to_string(z.zoom)));
}

INSTANTIATE_TEST_SUITE_P(Level1, DialZones,
                         ::testing::Values(Dials{2, 3, 0}, Dials{4, 6, 0}, Dials{10, 14, 0}, Dials{13, 4, 0},
                                           Dials{14, 18, 8}, Dials{22, 19, 5}),
                         [](const auto& param_info) { return "zoom" + std::to_string(param_info.param.zoom); });

TEST_F(Level1Test, ZoomShotTwentyThreeGivesItemTwentyForOnePress) {
  play();
  open_zoom(23);
  press(inner(23) + "/clickmc");
  EXPECT_TRUE(flag(27));
  ASSERT_TRUE(rests_on(inner(23), "a3"));
  press(inner(23) + "/obj20_0");
  EXPECT_EQ(panel(), std::vector<int>{20});
}

TEST_F(Level1Test, ZoomShotSixReopenedAfterItemTenLeadsStraightToTheCounter) {
  play();
  give(10);
  open_zoom(6);
  press(inner(6) + "/clickmc");
  drag(10, inner(6) + "/hitMc");
  ASSERT_TRUE(rests_on(inner(6), "a4"));
  press(inner(6) + "/c1");
  // Two presses take the counter off frame 1, so that its return to 1 after reopening can be seen.
  press(inner(6) + "/c1");
  down();
  // The first down() leaves the sub-zoom, the second closes the zoom shot.
  down();
  open_zoom(6);
  EXPECT_EQ(label(inner(6)), "a1");
  press(inner(6) + "/clickmc");
  // Item 10 was used on the first visit and is not asked for again: clickmc alone now leads to the
  // counter.
  ASSERT_TRUE(rests_on(inner(6), "a4"));
  EXPECT_EQ(frame(inner(6) + "/c1"), 1);
  // Five presses from frame 1 reach frame 6, which opens the place. Had the two earlier presses
  // been kept, the count would have started from 3.
  for (int k = 0; k < 5; ++k) press(inner(6) + "/c1");
  EXPECT_EQ(frame(inner(6) + "/c1"), 6);
  ASSERT_TRUE(rests_on(inner(6), "a6"));
  EXPECT_TRUE(flag(6));
  press(inner(6) + "/obj9_0");
  EXPECT_TRUE(held(9));
}

}  // namespace
}  // namespace vm::test
