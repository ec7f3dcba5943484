#pragma once
// The puzzle tables of the game's levels, by level and zoom shot, for the
// tests that play each puzzle on a fixture zone.

#include <stdexcept>
#include <string>

#include "levels/registry.hpp"

namespace vm::test {

inline const levels::kit::LevelPuzzles& puzzles_of(int level) {
  const levels::LevelEntry* entry = levels::find_level(level);
  if (!entry || !entry->puzzles) throw std::out_of_range("no puzzles for level " + std::to_string(level));
  return entry->puzzles();
}

template <typename Table>
Table table_of(const std::vector<Table>& all, int zoom) {
  auto t = levels::kit::by_zoom(all, zoom);
  if (!t) throw std::out_of_range("no puzzle at zoom shot " + std::to_string(zoom));
  return *t;
}

inline puzzles::DialLockTable dial_lock(int level, int zoom) { return table_of(puzzles_of(level).dial_locks, zoom); }
inline puzzles::OrderedPressTable ordered_press_lock(int level, int zoom) {
  return table_of(puzzles_of(level).ordered_press_locks, zoom);
}
inline puzzles::SwapTilesTable swap_tile_panel(int level, int zoom) {
  return table_of(puzzles_of(level).swap_tiles, zoom);
}
inline puzzles::DoorTable door(int level, int zoom) { return table_of(puzzles_of(level).doors, zoom); }
inline puzzles::SelfClosingTable self_closing_zone(int level, int zoom) {
  return table_of(puzzles_of(level).self_closing, zoom);
}

}  // namespace vm::test
