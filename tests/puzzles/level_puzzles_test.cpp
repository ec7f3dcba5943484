// The puzzle tables of every level are whole.

#include <gtest/gtest.h>

#include <algorithm>

#include "level_tables.hpp"

namespace vm::test {
namespace {

// Every table is whole: one target per dial and per tile, neighbour lists
// that name tiles of the panel both ways, orders that name buttons of it.
TEST(LevelPuzzles, TablesAreWhole) {
  for (const levels::LevelEntry& entry : levels::level_table()) {
    const int level = entry.number;
    for (const auto& t : puzzles_of(level).dial_locks) {
      SCOPED_TRACE("dials of level " + std::to_string(level) + " zoom " + std::to_string(t.zoom));
      EXPECT_EQ(static_cast<int>(t.solution.size()), t.dials);
      for (int target : t.solution) EXPECT_GE(target, 1);
      // Targets are capped by positions just for form First without a counter; other tables get
      // the lower bound of 1 alone.
      if (t.form == puzzles::LevelForm::First && !t.counter) {
        for (int target : t.solution) EXPECT_LE(target, t.positions);
      }
      EXPECT_NE(t.solved_flag, t.gate_flag);
    }
    for (const auto& t : puzzles_of(level).ordered_press_locks) {
      SCOPED_TRACE("buttons of level " + std::to_string(level) + " zoom " + std::to_string(t.zoom));
      // Buttons count from 1, so with 3 buttons an order may hold 1 to 3, and repeats are fine.
      for (int b : t.order) EXPECT_TRUE(b >= 1 && b <= t.buttons) << b;
    }
    for (const auto& t : puzzles_of(level).swap_tiles) {
      SCOPED_TRACE("tiles of level " + std::to_string(level) + " zoom " + std::to_string(t.zoom));
      const int n = static_cast<int>(t.start_frames.size());
      EXPECT_EQ(static_cast<int>(t.targets.size()), n);
      // This is an ASSERT because the loop below indexes neighbours up to n - 1, and a shorter
      // list would be read past its end.
      ASSERT_EQ(static_cast<int>(t.neighbours.size()), n);
      EXPECT_NE(t.start_frames, t.targets) << "a panel solved from the start";
      // A swap moves pictures without changing which ones there are, so the sorted lists must
      // match: 2 1 3 can become 1 2 3, but 1 1 3 cannot.
      auto sorted_start = t.start_frames, sorted_targets = t.targets;
      std::sort(sorted_start.begin(), sorted_start.end());
      std::sort(sorted_targets.begin(), sorted_targets.end());
      EXPECT_EQ(sorted_start, sorted_targets) << "swaps cannot reach pictures the panel does not hold";
      for (int k = 1; k <= n; ++k)
        for (int j : t.neighbours[static_cast<std::size_t>(k - 1)]) {
          ASSERT_TRUE(j >= 1 && j <= n);
          // Tile numbers count from 1 and the lists from 0: if tile 1 names 4, the list at index 3
          // must name 1.
          const auto& back = t.neighbours[static_cast<std::size_t>(j - 1)];
          EXPECT_NE(std::find(back.begin(), back.end(), k), back.end()) << k << " and " << j;
        }
    }
  }
}

}  // namespace
}  // namespace vm::test
