/*
 * Turns integer cells of the level tables into yes-or-no answers and writes them back, testing the
 * index before a cell is touched. Where a table is made of rows, the row number is tested first
 * and then the cell, so rows may differ in length.
 */
#include "engine/level_state.hpp"

#include <algorithm>

namespace vm::engine {

namespace {

// Index 0 fails along with negatives: a row of size 5 accepts 1 to 4, an empty row nothing.
bool inside(const Row& row, int i) { return i > 0 && i < static_cast<int>(row.size()); }

// Not owned, and shared by all LevelState objects: the vector must stay alive while it is
// installed.
std::vector<char>* flag_reads = nullptr;

}  // namespace

void record_flag_reads(std::vector<char>* read) { flag_reads = read; }

bool LevelState::flag(int f) const {
  // Noted before the table is consulted, so a flag that turns out unset still counts as read.
  if (flag_reads && f > 0 && f < static_cast<int>(flag_reads->size())) (*flag_reads)[static_cast<std::size_t>(f)] = 1;
  return inside(HIT_ID_ARR, f) && HIT_ID_ARR[f] == 1;
}

void LevelState::set_flag(int f) {
  if (inside(HIT_ID_ARR, f)) HIT_ID_ARR[f] = 1;
}

bool LevelState::held(int item) const {
  if (item <= 0 || item >= static_cast<int>(OBJECTTAKE_ARR.size())) return false;
  const Row& cells = OBJECTTAKE_ARR[item];
  return inside(cells, 1) && cells[1] == 1;
}

void LevelState::set_held(int item) {
  if (item <= 0 || item >= static_cast<int>(OBJECTTAKE_ARR.size())) return;
  Row& cells = OBJECTTAKE_ARR[item];
  if (inside(cells, 1)) cells[1] = 1;
}

bool LevelState::complete(int zoom) const { return inside(COMPLETE_ARR, zoom) && COMPLETE_ARR[zoom] == 1; }

void LevelState::set_complete(int zoom, bool done) {
  if (inside(COMPLETE_ARR, zoom)) COMPLETE_ARR[zoom] = done ? 1 : 0;
}

bool LevelState::button_shown(int frame, int button) const {
  if (frame <= 0 || frame >= static_cast<int>(GME_BTNARR.size())) return false;
  return inside(GME_BTNARR[frame], button) && GME_BTNARR[frame][button] == 1;
}

void LevelState::set_button_shown(int frame, int button, bool shown) {
  if (frame <= 0 || frame >= static_cast<int>(GME_BTNARR.size())) return;
  if (inside(GME_BTNARR[frame], button)) GME_BTNARR[frame][button] = shown ? 1 : 0;
}

bool LevelState::in_panel(int item) const {
  return std::find(GME_ARRAY.begin(), GME_ARRAY.end(), item) != GME_ARRAY.end();
}

}  // namespace vm::engine
