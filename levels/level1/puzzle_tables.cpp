// Level 1's puzzles in the puzzle kit's terms: which zone, which controls,
// which labels, which flags, and what each takes out of the panel.
#include <algorithm>

#include "levels/level1/level1_tables.hpp"

namespace vm::levels::level1 {

namespace {

// A panel of dials that each step through `positions` pictures.
struct Dials {
  int zoom;
  // 0 for the counter, which has no fixed set of pictures.
  int positions;
  // One picture number per dial, from 1 to `positions` on a stepping dial.
  std::vector<int> solution;
  int gate_flag;
  int solved_flag;
  int item_used_up;  // taken out of the panel as the lock opens (0: none)
};

// A panel reached through the sub-zoom "a2", opening into "a3", resting on "a4".
puzzles::DialLockTable sub_zoom_dials(Dials d) {
  puzzles::DialLockTable t;
  t.zoom = d.zoom;
  t.form = puzzles::LevelForm::First;
  // The dial count comes from the solution, so {6, 2, 4} makes three dials. It has to be read
  // before the solution is moved out below.
  t.dials = static_cast<int>(d.solution.size());
  t.positions = d.positions;
  t.solution = std::move(d.solution);
  t.gate_flag = d.gate_flag;
  t.panel_label = "a2";
  t.success_label = "a3";
  t.solved_label = "a4";
  t.solved_flag = d.solved_flag;
  t.item_used_up = d.item_used_up;
  return t;
}

// One dial that counts up from 1 and never wraps; it opens on 6.
puzzles::DialLockTable counter(std::vector<int> solution) {
  // Starts from the common form and then replaces all three labels, since on zoom shot 6 "a2" and
  // "a3" belong to item 10's wait and animation.
  puzzles::DialLockTable t = sub_zoom_dials(
      {.zoom = 6, .positions = 0, .solution = std::move(solution), .gate_flag = 0, .solved_flag = 6, .item_used_up = 0});
  t.counter = true;
  t.panel_label = "a4";
  t.success_label = "a5";
  t.solved_label = "a6";
  t.unlock_on_arm = true;  // reached through item 10's animation, with input locked
  return t;
}

}  // namespace

// The gate flags are set elsewhere in the level: flag 21 for zoom shot 2, for instance, is set by
// the animation in zoom shot 17. Renumbering a flag means changing both ends.
std::vector<puzzles::DialLockTable> dial_lock_tables() {
  const PuzzleTables& p = puzzle_tables();
  return {
      sub_zoom_dials({.zoom = 2, .positions = 6, .solution = p.Z2_FIN_ARR, .gate_flag = 21, .solved_flag = 2,
                      .item_used_up = 0}),
      sub_zoom_dials({.zoom = 4, .positions = 2, .solution = p.Z4_FIN_ARR, .gate_flag = 16, .solved_flag = 4,
                      .item_used_up = 0}),
      counter(p.Z6_FIN_ARR),
      sub_zoom_dials({.zoom = 10, .positions = 3, .solution = p.Z10_FIN_ARR, .gate_flag = 19, .solved_flag = 14,
                      .item_used_up = 0}),
      sub_zoom_dials({.zoom = 13, .positions = 4, .solution = p.Z13_FIN_ARR, .gate_flag = 25, .solved_flag = 17,
                      .item_used_up = 0}),
      sub_zoom_dials({.zoom = 14, .positions = 5, .solution = p.Z14_FIN_ARR, .gate_flag = 32, .solved_flag = 18,
                      .item_used_up = 8}),
      sub_zoom_dials({.zoom = 22, .positions = 2, .solution = p.Z22_FIN_ARR, .gate_flag = 33, .solved_flag = 26,
                      .item_used_up = 5})};
}

puzzles::DialLockTable dial_lock_table(int zoom) {
  const auto all = dial_lock_tables();
  auto it = std::find_if(all.begin(), all.end(), [zoom](const auto& t) { return t.zoom == zoom; });
  // An unlisted zoom shot, such as 20 with its button lock, gives a default table rather than an
  // error. The result is a copy, as the list ends with this call.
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
  // The opening press sets flag 24 itself, which is why the zone's success hook is given flag 0.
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
  // Links run both ways: 1 lists 4 and 4 lists 1. They form the chain 1-4-2-5-3, so swaps along it
  // can reach any arrangement, including the target; a one-sided edit would break this.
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
  // From spot 1 the arrows d3, d2, d1, d2, d1 lead through 2, 3, 4 and 5 to the target, 6.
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
  // The same flag as the ball board's solved flag, so solving the board is what opens the door.
  t.trigger_flag = 8;
  t.done_flag = kExitDoneFlag;
  t.done_label = "a3";
  return t;
}

puzzles::SelfClosingTable board_closing_table() {
  puzzles::SelfClosingTable t;
  t.zoom = 7;
  // Has to match the board's solved label, the rest whose step runs the closing.
  t.final_label = "a6";
  t.one_shot_flag = 10;
  t.delay_ms = 70;
  // That rest keeps the input lock instead of releasing it, so without this the player would stay
  // locked out.
  t.unlock = true;
  return t;
}

// Built once from the same functions the zone builders call, so the art contract and the zones
// work from equal tables. A new puzzle has to be added here as well as to its zone.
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
