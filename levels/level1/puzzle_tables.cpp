// Level 1's puzzles in the puzzle kit's terms: which zone, which controls,
// which labels, which flags, and what each takes out of the panel.
#include <algorithm>

#include "levels/level1/level1_tables.hpp"

namespace vm::levels::level1 {

namespace {

// A panel reached through the sub-zoom "a2", opening into "a3", resting on "a4".
puzzles::DialLockTable sub_zoom_dials(int zoom, int positions, std::vector<int> solution, int gate, int solved,
                                      int used_up = 0) {
  puzzles::DialLockTable t;
  t.zoom = zoom;
  t.form = puzzles::LevelForm::First;
  t.dials = static_cast<int>(solution.size());
  t.positions = positions;
  t.solution = std::move(solution);
  t.gate_flag = gate;
  t.panel_label = "a2";
  t.success_label = "a3";
  t.solved_label = "a4";
  t.solved_flag = solved;
  t.item_used_up = used_up;
  return t;
}

// One dial that counts up from 1 and never wraps; it opens on 6.
puzzles::DialLockTable counter(std::vector<int> solution) {
  puzzles::DialLockTable t = sub_zoom_dials(6, 0, std::move(solution), 0, 6);
  t.counter = true;
  t.panel_label = "a4";
  t.success_label = "a5";
  t.solved_label = "a6";
  t.unlock_on_arm = true;  // reached through item 10's animation, with input locked
  return t;
}

}  // namespace

std::vector<puzzles::DialLockTable> dial_lock_tables() {
  const PuzzleTables& p = puzzle_tables();
  return {sub_zoom_dials(2, 6, p.Z2_FIN_ARR, 21, 2),
          sub_zoom_dials(4, 2, p.Z4_FIN_ARR, 16, 4),
          counter(p.Z6_FIN_ARR),
          sub_zoom_dials(10, 3, p.Z10_FIN_ARR, 19, 14),
          sub_zoom_dials(13, 4, p.Z13_FIN_ARR, 25, 17),
          sub_zoom_dials(14, 5, p.Z14_FIN_ARR, 32, 18, 8),
          sub_zoom_dials(22, 2, p.Z22_FIN_ARR, 33, 26, 5)};
}

puzzles::DialLockTable dial_lock_table(int zoom) {
  const auto all = dial_lock_tables();
  auto it = std::find_if(all.begin(), all.end(), [zoom](const auto& t) { return t.zoom == zoom; });
  return it == all.end() ? puzzles::DialLockTable{} : *it;
}

puzzles::OrderedPressTable button_lock_table() {
  const PuzzleTables& p = puzzle_tables();
  puzzles::OrderedPressTable t;
  t.zoom = 20;
  t.buttons = 2;
  t.order = p.Z20_ORDER_ARR;
  t.gate_flag = 31;
  t.panel_label = "a2";
  t.success_label = "a3";
  t.solved_label = "a4";
  t.solved_flag = 24;
  t.item_used_up = 14;
  t.solved_flag_on_open = true;
  t.pressed_glow = p.glow;
  t.release_name = "checkfun3";
  return t;
}

puzzles::SwapTilesTable tiles_table() {
  const PuzzleTables& p = puzzle_tables();
  puzzles::SwapTilesTable t;
  t.zoom = 25;
  t.form = puzzles::LevelForm::First;
  t.start_frames = p.Z_25_CLIP_frmArr;
  t.neighbours = p.Z_25_CLIP_nextArr;
  t.targets = p.Z25_FIN_ARR;
  t.slide_seconds = 0.4;
  t.glow = p.glow;
  t.success_label = "a5";
  t.solved_flag_on_solve = 29;
  return t;
}

puzzles::ArrowBallTable board_table() {
  const PuzzleTables& p = puzzle_tables();
  puzzles::ArrowBallTable t;
  t.zoom = 7;
  t.arrows = p.Arr;
  t.spots = 6;
  t.target_spot = p.CrtArr;
  t.solved_flag = 8;
  t.armed_label = "a4";
  t.success_label = "a5";
  t.solved_label = "a6";
  t.delay_ms = 300;
  return t;
}

puzzles::DoorTable exit_door_table() {
  puzzles::DoorTable t;
  t.zoom = 7;
  t.door = "door";
  t.kind = puzzles::DoorKind::Exit;
  t.trigger_flag = 8;
  t.done_flag = kExitDoneFlag;
  t.done_label = "a3";
  return t;
}

puzzles::SelfClosingTable board_closing_table() {
  puzzles::SelfClosingTable t;
  t.zoom = 7;
  t.final_label = "a6";
  t.one_shot_flag = 10;
  t.delay_ms = 70;
  t.unlock = true;
  return t;
}

const kit::LevelPuzzles& puzzles() {
  static const kit::LevelPuzzles all = [] {
    kit::LevelPuzzles p;
    p.dial_locks = dial_lock_tables();
    p.ordered_press_locks = {button_lock_table()};
    p.swap_tiles = {tiles_table()};
    p.arrow_balls = {board_table()};
    p.doors = {exit_door_table()};
    p.self_closing = {board_closing_table()};
    return p;
  }();
  return all;
}

}  // namespace vm::levels::level1
