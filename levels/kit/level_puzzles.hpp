#pragma once
// Every puzzle and door of one level, as the tables the puzzle kit's classes
// take. Each level writes its own list once, in its folder; its zone scripts
// arm these tables, its art contract asks the art for what they need, and the
// art generator draws their clues from them.

#include <algorithm>
#include <optional>
#include <vector>

#include "puzzles/arrow_ball.hpp"
#include "puzzles/dial_lock.hpp"
#include "puzzles/door.hpp"
#include "puzzles/ordered_press_lock.hpp"
#include "puzzles/self_closing.hpp"
#include "puzzles/swap_tiles.hpp"
#include "puzzles/two_stage_lock.hpp"

namespace vm::levels::kit {

struct LevelPuzzles {
  std::vector<puzzles::DialLockTable> dial_locks;
  std::vector<puzzles::TwoStageLockTable> two_stage_locks;
  std::vector<puzzles::OrderedPressTable> ordered_press_locks;
  std::vector<puzzles::SwapTilesTable> swap_tiles;
  std::vector<puzzles::ArrowBallTable> arrow_balls;
  std::vector<puzzles::DoorTable> doors;
  // The zones that close their own zoom shot.
  std::vector<puzzles::SelfClosingTable> self_closing;
};

// The table of zoom shot `zoom` in one of the lists above.
template <typename Table>
std::optional<Table> by_zoom(const std::vector<Table>& all, int zoom) {
  auto it = std::find_if(all.begin(), all.end(), [zoom](const Table& t) { return t.zoom == zoom; });
  if (it == all.end()) return std::nullopt;
  return *it;
}

}  // namespace vm::levels::kit
