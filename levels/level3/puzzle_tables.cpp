// Level 3's puzzles in the puzzle kit's terms.
#include "levels/level3/level3_puzzles.hpp"

#include "levels/kit/puzzle_forms.hpp"

namespace vm::levels::level3 {

namespace {

using kit::later_dial_lock;

puzzles::OrderedPressTable nine_buttons() {
  puzzles::OrderedPressTable t;
  t.zoom = 7;
  t.buttons = 9;
  t.order = {1, 5, 2, 6};
  t.gate_flag = 22;
  t.solved_flag = 8;
  t.panel_label = "a4";
  t.success_label = "a5";
  t.solved_label = "a6";
  t.tally = "count";  // the presses of the visit, and whether a wrong one spoilt it
  return t;
}

kit::LevelPuzzles build() {
  kit::LevelPuzzles p;
  // The number after each code is its clue's flag: 32 and 33 come from window frames 2 and 3,
  // while 6, 12 and 19 come from items used in zoom shots 6, 9 and 16.
  p.dial_locks = {later_dial_lock(4, {5, 10, 3, 4}, 32, 4, 10), later_dial_lock(12, {8, 4, 6, 9}, 33, 15, 21), later_dial_lock(13, {7, 3, 6}, 6, 16),
                  later_dial_lock(18, {4, 3, 5, 6}, 12, 21), later_dial_lock(22, {4, 8, 7, 12}, 19, 25)};
  // Must stay first: exit_zone takes this lock by index 0, not by zoom.
  p.ordered_press_locks = {nine_buttons()};
  p.doors = {puzzles::DoorTable{7, "door", puzzles::DoorKind::Exit, 9, 10, "a4", 0},
             puzzles::DoorTable{21, "door1", puzzles::DoorKind::Inner, 27, 28, "a4", 18}};
  // Flags 9 and 27 repeat those of the doors above; "a6" and "a3" are the hooks from which
  // exit_zone and door_zone run the closing.
  p.self_closing = {puzzles::SelfClosingTable{7, "a6", 9, 120, false},
                    puzzles::SelfClosingTable{21, "a3", 27, 120, false}};
  return p;
}

}  // namespace

const kit::LevelPuzzles& puzzles() {
  static const kit::LevelPuzzles all = build();
  return all;
}

}  // namespace vm::levels::level3
