// The catalogue against Level 1's own tables: two transcriptions of the
// same puzzles, written apart, must agree field by field.

#include <gtest/gtest.h>

#include <algorithm>

#include "levels/level1/level1_tables.hpp"
#include "puzzles/catalogue.hpp"

namespace vm::test {
namespace {

// Compares member by member, so a failure names the glow setting that differs.
void expect_same(const Glow& a, const Glow& b) {
  EXPECT_EQ(a.color, b.color);
  EXPECT_EQ(a.alpha, b.alpha);
  EXPECT_EQ(a.blur_x, b.blur_x);
  EXPECT_EQ(a.blur_y, b.blur_y);
  EXPECT_EQ(a.strength, b.strength);
  EXPECT_EQ(a.quality, b.quality);
  EXPECT_EQ(a.inner, b.inner);
}

TEST(Catalogue, Level1DialLocksAgreeWithTheLevel) {
  const auto ours = puzzles::dial_locks(1);
  const auto theirs = levels::level1::dial_lock_tables();
  // The loop below indexes both lists with the same i, so unequal lengths must end the test here.
  // Entries are paired by position, which means that both lists must also keep the same order.
  ASSERT_EQ(ours.size(), theirs.size());
  for (std::size_t i = 0; i < ours.size(); ++i) {
    const auto& a = ours[i];
    const auto& b = theirs[i];
    SCOPED_TRACE("zoom shot " + std::to_string(a.zoom));
    EXPECT_EQ(a.zoom, b.zoom);
    EXPECT_EQ(a.form, b.form);
    EXPECT_EQ(a.dials, b.dials);
    EXPECT_EQ(a.counter, b.counter);
    // A counter lock's positions are left out of the comparison, so the two tables may differ
    // there.
    if (!a.counter) {
      EXPECT_EQ(a.positions, b.positions);
    }
    EXPECT_EQ(a.solution, b.solution);
    EXPECT_EQ(a.gate_flag, b.gate_flag);
    EXPECT_EQ(a.panel_label, b.panel_label);
    EXPECT_EQ(a.success_label, b.success_label);
    EXPECT_EQ(a.solved_label, b.solved_label);
    EXPECT_EQ(a.solved_flag, b.solved_flag);
    EXPECT_EQ(a.item_used_up, b.item_used_up);
    EXPECT_EQ(a.unlock_on_arm, b.unlock_on_arm);
  }
}

TEST(Catalogue, Level1PanelBoardAndDoorAgreeWithTheLevel) {
  // The lookup result is dereferenced at once, so the catalogue must hold an entry for this level
  // and zoom shot. The same goes for the tile panel, the door and the self-closing zone below.
  const auto order = *puzzles::ordered_press_lock(1, 20);
  const auto their_order = levels::level1::button_lock_table();
  EXPECT_EQ(order.buttons, their_order.buttons);
  EXPECT_EQ(order.order, their_order.order);
  EXPECT_EQ(order.gate_flag, their_order.gate_flag);
  EXPECT_EQ(order.solved_flag, their_order.solved_flag);
  EXPECT_EQ(order.item_used_up, their_order.item_used_up);
  EXPECT_EQ(order.solved_flag_on_open, their_order.solved_flag_on_open);
  EXPECT_EQ(order.success_label, their_order.success_label);
  expect_same(order.glow, their_order.glow);

  const auto tiles = *puzzles::swap_tile_panel(1, 25);
  const auto their_tiles = levels::level1::tiles_table();
  EXPECT_EQ(tiles.start_frames, their_tiles.start_frames);
  EXPECT_EQ(tiles.neighbours, their_tiles.neighbours);
  EXPECT_EQ(tiles.targets, their_tiles.targets);
  // Compared for exact equality, without a tolerance, so both tables must give the very same
  // value.
  EXPECT_EQ(tiles.slide_seconds, their_tiles.slide_seconds);
  EXPECT_EQ(tiles.success_label, their_tiles.success_label);
  EXPECT_EQ(tiles.solved_flag_on_solve, their_tiles.solved_flag_on_solve);
  expect_same(tiles.glow, their_tiles.glow);

  const auto board = puzzles::level1_arrow_ball();
  const auto their_board = levels::level1::board_table();
  EXPECT_EQ(board.arrows, their_board.arrows);
  EXPECT_EQ(board.target_spot, their_board.target_spot);
  EXPECT_EQ(board.solved_flag, their_board.solved_flag);
  EXPECT_EQ(board.delay_ms, their_board.delay_ms);

  // The door and the self-closing rule share zoom shot 7, so that one zone is described by
  // separate tables, each checked on its own.
  const auto door = *puzzles::door(1, 7);
  const auto their_door = levels::level1::exit_door_table();
  EXPECT_EQ(door.door, their_door.door);
  EXPECT_EQ(door.kind, their_door.kind);
  EXPECT_EQ(door.trigger_flag, their_door.trigger_flag);
  EXPECT_EQ(door.done_flag, their_door.done_flag);
  EXPECT_EQ(door.done_label, their_door.done_label);

  const auto closing = *puzzles::self_closing_zone(1, 7);
  const auto their_closing = levels::level1::board_closing_table();
  EXPECT_EQ(closing.final_label, their_closing.final_label);
  EXPECT_EQ(closing.one_shot_flag, their_closing.one_shot_flag);
  EXPECT_EQ(closing.delay_ms, their_closing.delay_ms);
  EXPECT_EQ(closing.unlock, their_closing.unlock);
}

// Every table is whole: one target per dial and per tile, neighbour lists
// that name tiles of the panel both ways, orders that name buttons of it.
TEST(Catalogue, TablesAreWhole) {
  for (int level = 1; level <= 3; ++level) {
    for (const auto& t : puzzles::dial_locks(level)) {
      SCOPED_TRACE("dials of level " + std::to_string(level) + " zoom " + std::to_string(t.zoom));
      EXPECT_EQ(static_cast<int>(t.solution.size()), t.dials);
      for (int target : t.solution) EXPECT_GE(target, 1);
      // The upper limit is checked only for First-form locks that are not counters; for other
      // locks a target need only be 1 or more.
      if (t.form == puzzles::LevelForm::First && !t.counter) {
        for (int target : t.solution) EXPECT_LE(target, t.positions);
      }
      // Were the two flags the same, setting the gate would also mark the lock as solved.
      EXPECT_NE(t.solved_flag, t.gate_flag);
    }
    for (const auto& t : puzzles::ordered_press_locks(level)) {
      SCOPED_TRACE("buttons of level " + std::to_string(level) + " zoom " + std::to_string(t.zoom));
      // Buttons count from 1. The order may repeat a button or leave one out, as only the range is
      // checked.
      for (int b : t.order) EXPECT_TRUE(b >= 1 && b <= t.buttons) << b;
    }
    for (const auto& t : puzzles::swap_tile_panels(level)) {
      SCOPED_TRACE("tiles of level " + std::to_string(level) + " zoom " + std::to_string(t.zoom));
      const int n = static_cast<int>(t.start_frames.size());
      EXPECT_EQ(static_cast<int>(t.targets.size()), n);
      // This size check ends the test on failure, unlike the one above it, because the loop below
      // reads one neighbour list per tile and would run past the end of a shorter table.
      ASSERT_EQ(static_cast<int>(t.neighbours.size()), n);
      EXPECT_NE(t.start_frames, t.targets) << "a panel solved from the start";
      // Swapping changes where pictures are but not which ones there are, so both lists must match
      // once sorted. A start of {2, 1, 3} and targets of {1, 2, 3} would pass; targets of {1, 2,
      // 2} would not.
      auto sorted_start = t.start_frames, sorted_targets = t.targets;
      std::sort(sorted_start.begin(), sorted_start.end());
      std::sort(sorted_targets.begin(), sorted_targets.end());
      EXPECT_EQ(sorted_start, sorted_targets) << "swaps cannot reach pictures the panel does not hold";
      // Tiles count from 1 and the lists from 0, so tile k's neighbours are at index k - 1.
      for (int k = 1; k <= n; ++k)
        for (int j : t.neighbours[static_cast<std::size_t>(k - 1)]) {
          // Must come before the lookup of j's own list, since a number outside 1..n would index
          // outside the table.
          ASSERT_TRUE(j >= 1 && j <= n);
          const auto& back = t.neighbours[static_cast<std::size_t>(j - 1)];
          // If tile 1 lists tile 2, the list at index 1 must contain 1; otherwise the link would
          // hold in one direction only.
          EXPECT_NE(std::find(back.begin(), back.end(), k), back.end()) << k << " and " << j;
        }
    }
  }
}

}  // namespace
}  // namespace vm::test
