// Level 2's puzzles in the puzzle kit's terms: every dial lock in the later
// form (each dial steps through its own pictures, the lock opens 100 ms after
// the solving press), the two-stage lock, three ordered-press locks, two
// tile panels, the exit door and the two zones that close themselves.
#include "levels/level2/level2_puzzles.hpp"

#include "levels/kit/puzzle_forms.hpp"

namespace vm::levels::level2 {

namespace {

using puzzles::DialLockTable;
using puzzles::LevelForm;

// The green glow of a selected tile.
Glow glow() { return kit::green_glow(5, 1); }

// The later form; the number of dials is the solution's.
DialLockTable later(DialLockTable t) {
  t.form = LevelForm::Later;
  t.dials = static_cast<int>(t.solution.size());
  return t;
}

// Every tile of the panel is a partner of every other.
std::vector<std::vector<int>> all_others(int count) {
  std::vector<std::vector<int>> next(static_cast<std::size_t>(count));
  for (int k = 1; k <= count; ++k)
    for (int j = 1; j <= count; ++j)
      if (j != k) next[static_cast<std::size_t>(k - 1)].push_back(j);
  return next;
}

kit::LevelPuzzles build() {
  kit::LevelPuzzles p;
  // Most locks sit in a sub-zoom: panel "a2", opening from "a3", resting on
  // "a4". `success_hook_item` is the item the zone's success hook takes out.
  p.dial_locks = {
      later({.zoom = 2, .solution = {4, 2, 5, 3}, .gate_flag = 11, .solved_flag = 2}),
      later({.zoom = 5, .solution = {2, 1, 2, 1}, .gate_flag = 14, .solved_flag = 5}),
      // Reached through an opening animation that ran with input locked.
      later({.zoom = 9, .solution = {1, 1, 1, 1, 2, 1}, .gate_flag = 25, .panel_label = "a3", .success_label = "a4",
             .solved_label = "a5", .solved_flag = 9, .unlock_on_arm = true}),
      later({.zoom = 12, .solution = {3, 1, 1, 4}, .gate_flag = 45, .solved_flag = 12, .success_hook_item = 4}),
      later({.zoom = 13, .solution = {1, 2, 1, 1, 2, 1, 2, 2, 1}, .gate_flag = 48, .solved_flag = 13,
             .success_hook_item = 11}),
      later({.zoom = 17, .solution = {7, 5, 1}, .gate_flag = 38, .solved_flag = 18}),
      later({.zoom = 18, .solution = {2, 1, 2, 1, 1, 2, 1, 2, 2, 1, 2, 1}, .gate_flag = 46, .solved_flag = 19,
             .success_hook_item = 6}),
      later({.zoom = 19, .solution = {2, 6, 9, 1, 4, 8}, .gate_flag = 17, .solved_flag = 20}),
      later({.zoom = 22, .solution = {4, 2}, .gate_flag = 42, .solved_flag = 25}),
      later({.zoom = 24, .solution = {5, 2, 4, 3}, .gate_flag = 37, .solved_flag = 27}),
      later({.zoom = 25, .solution = {3, 6, 4, 5, 1, 2}, .gate_flag = 8, .solved_flag = 28}),
      later({.zoom = 28, .solution = {4, 7}, .gate_flag = 26, .solved_flag = 32}),
      // Nine dials on the close-up itself.
      later({.zoom = 35, .solution = {2, 2, 1, 2, 1, 1, 1, 1, 1}, .gate_flag = 10, .panel_label = "a1",
             .success_label = "a2", .solved_label = "a3", .solved_flag = 42}),
  };
  p.two_stage_locks = {{.zoom = 33,
                        .first_target = 7,
                        .second_target = 6,
                        .gate_flag = 44,
                        .first_indicator = "s5",
                        .second_indicator = "s7",
                        .panel_label = "a1",
                        .success_label = "a2",
                        .solved_label = "a3",
                        .solved_flag = 39,
                        .delay_ms = 100}};
  // A press shows the button pressed; the release step puts it back
  // (Z<n>_checkFun3), and the panel's tally "count" keeps the visit's presses.
  p.ordered_press_locks = {
      {.zoom = 6, .buttons = 1, .order = {1, 1, 1, 1, 1}, .gate_flag = 27, .panel_label = "a1",
       .success_label = "a2", .solved_label = "a3", .solved_flag = 6, .pressed_glow = {}, .release_shows_idle = true, .release_name = {}, .tally = "count"},
      {.zoom = 7, .buttons = 1, .order = {1, 1, 1, 1, 1, 1, 1}, .gate_flag = 34, .panel_label = "a1",
       .success_label = "a2", .solved_label = "a3", .solved_flag = 7, .pressed_glow = {}, .release_shows_idle = true, .release_name = {}, .tally = "count"},
      {.zoom = 36, .buttons = 4, .order = {3, 4, 1, 2}, .gate_flag = 7, .panel_label = "a2", .success_label = "a3",
       .solved_label = "a4", .solved_flag = 43, .pressed_glow = {}, .release_shows_idle = true, .release_name = {}, .tally = "count"},
  };
  p.swap_tiles = {
      {.zoom = 21, .form = LevelForm::Later, .start_frames = {1, 2, 3, 4, 3, 1, 4, 2, 3, 4, 2, 1},
       .neighbours = all_others(12), .targets = {3, 1, 2, 4, 2, 4, 3, 1, 1, 3, 4, 2}, .slide_seconds = 0.5,
       .glow = glow(), .success_label = "a4"},
      // Four tiles in a row, each swapping with its neighbours.
      {.zoom = 34, .form = LevelForm::Later, .start_frames = {4, 5, 2, 3}, .neighbours = {{2}, {1, 3}, {2, 4}, {3}},
       .targets = {2, 3, 4, 5}, .slide_seconds = 0.4, .glow = glow(), .success_label = "a5"},
  };
  p.doors = {{.zoom = 19, .door = "door", .kind = puzzles::DoorKind::Exit, .trigger_flag = 21, .done_flag = 22,
              .done_label = "a4"}};
  p.self_closing = {
      // The exit: the door opens in the room; input stays locked until the final page.
      {.zoom = 19, .final_label = "a4", .one_shot_flag = 21, .delay_ms = 120, .unlock = false},
      // The way on to room "a4" opens; input comes back.
      {.zoom = 27, .final_label = "a3", .one_shot_flag = 31, .delay_ms = 120, .unlock = true},
  };
  return p;
}

}  // namespace

const kit::LevelPuzzles& puzzles() {
  static const kit::LevelPuzzles all = build();
  return all;
}

}  // namespace vm::levels::level2
