#pragma once
// The puzzles of a level as the verifier solves them: each by its own table
// (dial targets, press order, tile targets and neighbours, the board's
// arrow moves), through presses on its controls. A puzzle's inner states
// (dial positions, a selected tile, the ball's spot) are not states of the
// search: solving is one move.

#include <utility>
#include <vector>

#include "puzzles/arrow_ball.hpp"
#include "puzzles/dial_lock.hpp"
#include "puzzles/ordered_press_lock.hpp"
#include "puzzles/swap_tiles.hpp"
#include "puzzles/two_stage_lock.hpp"

namespace vm::app {

class VerifyPlay;

struct LevelPuzzles {
  std::vector<puzzles::DialLockTable> dials;
  std::vector<puzzles::TwoStageLockTable> two_stage;
  std::vector<puzzles::OrderedPressTable> orders;
  std::vector<puzzles::SwapTilesTable> tiles;
  std::vector<std::pair<int, puzzles::ArrowBallTable>> boards;  // by zoom shot
};

// The puzzles of level n, from the level's own list.
LevelPuzzles level_puzzles(int level);

// A puzzle of zoom shot `zoom` is armed in its open close-up: its panel is
// shown and its first control answers the pointer.
bool puzzle_armed(VerifyPlay& play, int zoom, const LevelPuzzles& puzzles);

// Solves the armed puzzle of zoom shot `zoom` by pressing its controls as its
// table says. False when a control could not be pressed (play.error()).
bool solve_puzzle(VerifyPlay& play, int zoom, const LevelPuzzles& puzzles);

// Swaps (tile pairs, numbered from 1, each pair neighbours by the table)
// that take the tiles from `frames` to the table's targets; empty when none
// is found (or they are there).
std::vector<std::pair<int, int>> swaps_to_targets(const puzzles::SwapTilesTable& table, const std::vector<int>& frames);

// The arrows (1..4) that take the ball from spot `from` to the table's
// target spot, fewest first; empty when none does (or it is there).
std::vector<int> arrows_to_target(const puzzles::ArrowBallTable& table, int from);

}  // namespace vm::app
