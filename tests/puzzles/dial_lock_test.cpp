// The dial locks, played by pointer presses on their fixture zones.

#include <gtest/gtest.h>

#include "level_tables.hpp"
#include "tests/puzzles/dial_support.hpp"

namespace vm::test {
namespace {

using puzzles::DialLockTable;
using puzzles::LevelForm;

struct LockCase {
  int level;
  int zoom;
};

std::string case_name(const ::testing::TestParamInfo<LockCase>& info) {
  return "L" + std::to_string(info.param.level) + "Z" + std::to_string(info.param.zoom);
}

std::vector<LockCase> every_dial_lock() {
  std::vector<LockCase> all;
  for (int level = 1; level <= 3; ++level)
    for (const DialLockTable& t : puzzles_of(level).dial_locks) all.push_back({level, t.zoom});
  return all;
}

std::unique_ptr<DialZone> zone_for(const LockCase& c) {
  return std::make_unique<DialZone>(c.level, dial_lock(c.level, c.zoom));
}

class EveryDialLock : public ::testing::TestWithParam<LockCase> {};

// Solving each lock of the three levels on its own zone: nothing opens
// before the last dial is right, then input is locked at once, a used-up item
// leaves in Level 1 at once, and after the level's delay the close-up plays
// on from the success label to the solved label.
TEST_P(EveryDialLock, OpensOnThePressThatSetsTheLastDial) {
  auto zone = zone_for(GetParam());
  const DialLockTable& t = zone->table;
  if (t.gate_flag) zone->level.set_flag(t.gate_flag);
  zone->to_panel();
  ASSERT_EQ(zone->label(), t.panel_label);
  for (int k = 1; k <= t.dials; ++k) ASSERT_EQ(zone->dial_frame(k), 1) << "dial " << k;

  // The dial set last is one whose target is not frame 1, so that the
  // opening press is a press on it.
  int last = t.dials;
  while (t.solution[static_cast<std::size_t>(last - 1)] == 1) --last;
  for (int k = 1; k <= t.dials; ++k)
    if (k != last) zone->set_dial(k, t.solution[static_cast<std::size_t>(k - 1)]);
  EXPECT_TRUE(zone->input_on()) << "opened before the last dial was set";
  zone->set_dial(last, t.solution[static_cast<std::size_t>(last - 1)]);
  EXPECT_FALSE(zone->input_on());
  EXPECT_EQ(zone->label(), t.panel_label);
  if (t.item_used_up) {
    EXPECT_EQ(zone->level.spliced, std::vector<int>{t.item_used_up});
  } else {
    EXPECT_TRUE(zone->level.spliced.empty());
  }

  zone->wait_ms(zone->lock.delay_ms() - 40);
  EXPECT_EQ(zone->label(), t.panel_label) << "the opening started before its delay";
  ASSERT_TRUE(zone->run_to(t.solved_label));
  EXPECT_TRUE(zone->level.flag(t.solved_flag));
  EXPECT_TRUE(zone->input_on());
  EXPECT_FALSE(zone->sub_zoom_open());
  EXPECT_EQ(zone->level.count("delay " + zone->lock.press_name() + "_open"), 1);
}

// A lock whose solved flag is set opens on its solved state on every visit
// and arms no dial.
TEST_P(EveryDialLock, SolvedLockShowsItsSolvedStateAndArmsNothing) {
  auto zone = zone_for(GetParam());
  zone->level.set_flag(zone->table.solved_flag);
  zone->open();
  zone->stage.tick();
  EXPECT_EQ(zone->label(), zone->table.solved_label);
  EXPECT_EQ(zone->level.count("press " + zone->lock.press_name()), 0);
  for (int k = 1; k <= zone->table.dials; ++k) {
    ClipPtr dial = zone->part("c" + std::to_string(k));
    EXPECT_TRUE(dial == nullptr || !dial->pressable()) << "dial " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryDialLock, ::testing::ValuesIn(every_dial_lock()), case_name);

// Past its last position a dial shows frame 1 again; in Level 1 the art's
// frame after P is never shown, in Levels 2 and 3 P is the dial's own length.
TEST(DialLock, WrapsAfterItsLastPosition) {
  struct Case {
    int level, zoom, positions;
  };
  for (const Case c : {Case{1, 2, 6}, Case{1, 4, 2}, Case{1, 13, 4}, Case{2, 2, 5}, Case{3, 22, 12}}) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " zoom " + std::to_string(c.zoom));
    DialZone zone(c.level, dial_lock(c.level, c.zoom));
    zone.to_panel();
    for (int press = 1; press < c.positions; ++press) zone.press("c1");
    EXPECT_EQ(zone.dial_frame(1), c.positions);
    zone.press("c1");
    EXPECT_EQ(zone.dial_frame(1), 1);
    EXPECT_EQ(zone.dial_frame(2), 1) << "a press stepped another dial";
  }
}

// With the gate flag unset the right code is silent; once the flag is set
// the lock opens only on a further press after which every dial is right.
TEST(DialLock, GateFlagUnsetThenSet) {
  DialZone zone(1, dial_lock(1, 2));
  zone.to_panel();
  for (int k = 1; k <= 3; ++k) zone.set_dial(k, zone.table.solution[static_cast<std::size_t>(k - 1)]);
  zone.wait_ms(1000);
  EXPECT_TRUE(zone.input_on());
  EXPECT_EQ(zone.label(), "a2");

  zone.level.set_flag(zone.table.gate_flag);
  zone.wait_ms(1000);
  EXPECT_EQ(zone.label(), "a2") << "setting the gate flag opened the lock without a press";
  zone.press("c1");  // 6 → 1
  EXPECT_TRUE(zone.input_on());
  zone.set_dial(1, 6);
  EXPECT_FALSE(zone.input_on());
  ASSERT_TRUE(zone.run_to("a4"));
  EXPECT_TRUE(zone.level.flag(2));
}

// Level 1's counter lock: no gate, opens on the fifth press from frame 1,
// never steps past frame 6.
TEST(DialLock, CounterLockOpensOnTheFifthPress) {
  DialZone zone(1, dial_lock(1, 6));
  zone.to_panel();
  ASSERT_EQ(zone.label(), "a4");
  for (int press = 1; press <= 4; ++press) zone.press("c1");
  EXPECT_EQ(zone.dial_frame(1), 5);
  EXPECT_TRUE(zone.input_on());
  zone.press("c1");
  EXPECT_EQ(zone.dial_frame(1), 6);
  EXPECT_FALSE(zone.input_on());
  EXPECT_FALSE(zone.part("c1")->pressable()) << "the opened lock's dial still answers";
  zone.press("c1");
  EXPECT_EQ(zone.dial_frame(1), 6);
  ASSERT_TRUE(zone.run_to("a6"));
  EXPECT_TRUE(zone.level.flag(6));
}

// Leaving the panel throws the dial positions away: the down button ends
// the sub-zoom, and the panel reached again shows every dial on frame 1.
TEST(DialLock, LeavingThePanelPutsEveryDialBackOnFrameOne) {
  DialZone zone(1, dial_lock(1, 4));
  zone.to_panel();
  for (int k = 1; k <= 9; ++k) zone.press("c" + std::to_string(k));
  ASSERT_EQ(zone.dial_frame(9), 2);
  zone.down();
  EXPECT_EQ(zone.label(), "a1");
  EXPECT_FALSE(zone.sub_zoom_open());
  zone.press("clickmc");
  ASSERT_EQ(zone.label(), "a2");
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(zone.dial_frame(k), 1) << "dial " << k;

  // Closing the zoom shot and opening it again: the same, on a new close-up.
  zone.press("c1");
  zone.down();
  zone.down();
  EXPECT_EQ(zone.inner(), nullptr);
  zone.to_panel();
  EXPECT_EQ(zone.dial_frame(1), 1);
}

// Level 2's zoom shot 9: every target but dial 5's is frame 1, so a single
// press opens it once its gate is set.
TEST(DialLock, SinglePressOpensLevel2Zoom9) {
  DialZone zone(2, dial_lock(2, 9));
  zone.to_panel();
  zone.press("c5");
  zone.wait_ms(500);
  EXPECT_EQ(zone.label(), "a3") << "opened without its gate";
  zone.press("c5");  // back to frame 1
  zone.level.set_flag(25);
  zone.press("c5");
  EXPECT_FALSE(zone.input_on());
  ASSERT_TRUE(zone.run_to("a5"));
  EXPECT_TRUE(zone.level.flag(9));
}

// From the solving press until the solved label, presses anywhere are
// swallowed; the later levels keep their dials' handlers all the same.
TEST(DialLock, PressesDuringTheOpeningAreSwallowed) {
  for (const LockCase c : {LockCase{1, 13}, LockCase{2, 22}}) {
    SCOPED_TRACE(c.level);
    DialZone zone(c.level, dial_lock(c.level, c.zoom));
    zone.level.set_flag(zone.table.gate_flag);
    zone.to_panel();
    zone.set_dial(1, 4);
    zone.set_dial(2, 2);
    ASSERT_FALSE(zone.input_on());
    zone.press("c1");
    zone.press("c2");
    EXPECT_EQ(zone.dial_frame(1), 4);
    EXPECT_EQ(zone.dial_frame(2), 2);
    EXPECT_EQ(zone.part("c1")->pressable(), c.level != 1);
    ASSERT_TRUE(zone.run_to("a4"));
    EXPECT_EQ(zone.level.count("hook Z_" + std::to_string(c.zoom) + "_CLIP_SUB_FUN_3"), 1);
  }
}

// The handlers are bound and traced under their names: one handler per
// dial in Level 1, the press and check pair in the later levels.
TEST(DialLock, HandlersCarryTheirNames) {
  DialZone first(1, dial_lock(1, 10));
  first.to_panel();
  first.press("c2");
  EXPECT_EQ(first.level.count("press NUM_CHANGE_FUN_10"), 1);

  DialZone later(3, dial_lock(3, 13));
  later.to_panel();
  later.press("c3");
  later.press("c3");
  EXPECT_EQ(later.level.count("press CLICK_Z_13_CLIP_FUNCTION"), 2);
  EXPECT_EQ(later.level.count("call Z_13_CLIP_Function"), 2);
  EXPECT_EQ(later.dial_frame(3), 3);
}

}  // namespace
}  // namespace vm::test
