// Level 2's puzzles in the puzzle kit's terms.
#include "levels/level2/level2_puzzles.hpp"

#include "levels/kit/puzzle_forms.hpp"

namespace vm::levels::level2 {

namespace {

using puzzles::DialLockTable;
using puzzles::LevelForm;
using puzzles::OrderedPressTable;
using puzzles::SwapTilesTable;

using kit::later_dial_lock;

// Takes the table by value and replaces just its three labels, so the targets and flags set by
// later_dial_lock stay as they were. Needed where the panel does not sit on the kit's usual
// labels.
DialLockTable labelled(DialLockTable t, const char* panel, const char* success, const char* solved) {
  t.panel_label = panel;
  t.success_label = success;
  t.solved_label = solved;
  return t;
}

// Zoom shot 9's panel is reached through an animation that ran with input locked.
DialLockTable zoom9_dials() {
  // The panel starts at "a3" because rising_lock_zone puts its own "a1" and "a2" in front of it.
  // "a5" is also where that zone skips to once the lock is solved, and where item 7 is listed in
  // item_sources.
  DialLockTable t = labelled(later_dial_lock(9, {1, 1, 1, 1, 2, 1}, 25, 9), "a3", "a4", "a5");
  t.unlock_on_arm = true;
  return t;
}

// A press puts the button on its pressed frame; the release step puts it back.
OrderedPressTable presses(int zoom, int buttons, std::vector<int> order, int gate, int solved, const char* panel,
                          const char* success, const char* rest) {
  // `order` lists button numbers from 1, so with a single button its length is the press count:
  // five 1s mean five presses. Mind the names: `solved` is the flag number, while `rest` becomes
  // the solved label.
  OrderedPressTable t;
  t.zoom = zoom;
  t.buttons = buttons;
  t.order = std::move(order);
  t.gate_flag = gate;
  t.solved_flag = solved;
  t.panel_label = panel;
  t.success_label = success;
  t.solved_label = rest;
  t.release_shows_idle = true;
  return t;
}

// `start` and `targets` hold one frame per tile, and next[k - 1] lists the tiles that tile k may
// swap with. No solved flag is set here: the zone scripts pass it to the animation on the success
// label, 50 for zoom shot 21 and 41 for 34.
SwapTilesTable tiles(int zoom, std::vector<int> start, std::vector<std::vector<int>> next, std::vector<int> targets,
                     double seconds, const char* success) {
  SwapTilesTable t;
  t.zoom = zoom;
  t.form = LevelForm::Later;
  t.start_frames = std::move(start);
  t.neighbours = std::move(next);
  t.targets = std::move(targets);
  t.slide_seconds = seconds;
  t.glow = kit::green_glow(5, 1);
  t.success_label = success;
  return t;
}

// Every tile of the panel is a partner of every other.
std::vector<std::vector<int>> all_others(int count) {
  // Rows count from 0 but tile numbers from 1, hence the k - 1 below. A count of 3 gives {2, 3},
  // {1, 3}, {1, 2}.
  std::vector<std::vector<int>> next(static_cast<std::size_t>(count));
  for (int k = 1; k <= count; ++k)
    for (int j = 1; j <= count; ++j)
      if (j != k) next[static_cast<std::size_t>(k - 1)].push_back(j);
  return next;
}

puzzles::TwoStageLockTable two_stage_lock() {
  puzzles::TwoStageLockTable t;
  t.zoom = 33;
  t.first_target = 7;
  t.second_target = 6;
  // Set when window frame 1 shows item 7. two_stage_zone searches the window frames for this same
  // flag to find the clue's item, so a change here must be made in window_frames too.
  t.gate_flag = 44;
  t.first_indicator = "s5";
  t.second_indicator = "s7";
  t.panel_label = "a1";
  t.success_label = "a2";
  t.solved_label = "a3";
  t.solved_flag = 39;
  t.delay_ms = 100;
  return t;
}

kit::LevelPuzzles build() {
  kit::LevelPuzzles p;
  // Zoom shots 12, 13 and 18 end with an item number: 4, 11 and 6. The flag in their third
  // argument, 45, 48 and 46, is the one set in that item's window frame, so change the two
  // together.
  p.dial_locks = {later_dial_lock(2, {4, 2, 5, 3}, 11, 2),
                  later_dial_lock(5, {2, 1, 2, 1}, 14, 5),
                  zoom9_dials(),
                  later_dial_lock(12, {3, 1, 1, 4}, 45, 12, 4),
                  later_dial_lock(13, {1, 2, 1, 1, 2, 1, 2, 2, 1}, 48, 13, 11),
                  later_dial_lock(17, {7, 5, 1}, 38, 18),
                  later_dial_lock(18, {2, 1, 2, 1, 1, 2, 1, 2, 2, 1, 2, 1}, 46, 19, 6),
                  later_dial_lock(19, {2, 6, 9, 1, 4, 8}, 17, 20),
                  later_dial_lock(22, {4, 2}, 42, 25),
                  later_dial_lock(24, {5, 2, 4, 3}, 37, 27),
                  later_dial_lock(25, {3, 6, 4, 5, 1, 2}, 8, 28),
                  later_dial_lock(28, {4, 7}, 26, 32),
                  labelled(later_dial_lock(35, {2, 2, 1, 2, 1, 1, 1, 1, 1}, 10, 42), "a1", "a2", "a3")};
  p.two_stage_locks = {two_stage_lock()};
  // The locks chain through their flags: item 2 used on zoom shot 30 sets 34, the gate of zoom
  // shot 7, whose solved flag 7 is in turn the gate of zoom shot 36.
  p.ordered_press_locks = {presses(6, 1, {1, 1, 1, 1, 1}, 27, 6, "a1", "a2", "a3"),
                           presses(7, 1, {1, 1, 1, 1, 1, 1, 1}, 34, 7, "a1", "a2", "a3"),
                           presses(36, 4, {3, 4, 1, 2}, 7, 43, "a2", "a3", "a4")};
  // Swapping only moves frames about, so start and targets must hold the same frames equally
  // often: here 1 to 4, three times each. In zoom shot 34 the tiles form a row and swap with
  // direct neighbours only.
  p.swap_tiles = {tiles(21, {1, 2, 3, 4, 3, 1, 4, 2, 3, 4, 2, 1}, all_others(12), {3, 1, 2, 4, 2, 4, 3, 1, 1, 3, 4, 2},
                        0.5, "a4"),
                  tiles(34, {4, 5, 2, 3}, {{2}, {1, 3}, {2, 4}, {3}}, {2, 3, 4, 5}, 0.4, "a5")};
  // 22 is the number of kExitDoneFlag, which the content hands over as its exit flag, and 21 also
  // stands in the self-closing entry of zoom shot 19. Keep them in step.
  p.doors = {puzzles::DoorTable{19, "door", puzzles::DoorKind::Exit, 21, 22, "a4", 0}};
  // way_zone labels its last hook from the entry of zoom shot 27 but skips to a literal "a3", so
  // that label must stay the same in both places.
  p.self_closing = {puzzles::SelfClosingTable{19, "a4", 21, 120, false},
                    puzzles::SelfClosingTable{27, "a3", 31, 120, true}};
  return p;
}

}  // namespace

// Built on the first call and kept for the rest of the run, so references and pointers into the
// tables stay valid.
const kit::LevelPuzzles& puzzles() {
  static const kit::LevelPuzzles all = build();
  return all;
}

}  // namespace vm::levels::level2
