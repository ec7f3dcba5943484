/*
 * Writes out the puzzle data as literals and hands it out by level, or by level and zoom shot.
 * Small helpers fill the fields a family of puzzles shares and leave the rest at the table's
 * defaults; the per-level functions then list one helper call per puzzle. Nothing is stored: a
 * list is built afresh on every call, and a lookup by zoom shot builds its level's whole list and
 * copies one entry out. An unlisted level gives an empty list, so its lookup gives no table.
 */
#include "puzzles/catalogue.hpp"

#include <algorithm>

namespace vm::puzzles {

namespace {

// Most locks: a sub-zoom panel on "a2", opening from "a3", resting on "a4".
DialLockTable dial(int zoom, LevelForm form, std::vector<int> solution, int gate, int solved) {
  DialLockTable t;
  t.zoom = zoom;
  t.form = form;
  // The dial count comes from the solution, so the two cannot disagree. It has to be read before
  // the next line moves the vector away.
  t.dials = static_cast<int>(solution.size());
  t.solution = std::move(solution);
  t.gate_flag = gate;
  t.solved_flag = solved;
  return t;
}

// Every target must lie in 1..positions, because a dial wraps to frame 1 after its last position.
// With 6 positions and targets {6, 2, 4}, the dials need 5, 1 and 3 presses from frame 1.
DialLockTable first(int zoom, int positions, std::vector<int> solution, int gate, int solved, int item = 0) {
  DialLockTable t = dial(zoom, LevelForm::First, std::move(solution), gate, solved);
  t.positions = positions;
  t.item_used_up = item;
  return t;
}

// Positions stay 0, which makes each dial wrap at its own frame count, so targets must fit the
// art. The item is only recorded for the zone's hook; the lock does not remove it.
DialLockTable later(int zoom, std::vector<int> solution, int gate, int solved, int item = 0) {
  DialLockTable t = dial(zoom, LevelForm::Later, std::move(solution), gate, solved);
  t.success_hook_item = item;
  return t;
}

// Works on a finished table passed by value, for the locks whose panel, success and solved labels
// are not the default "a2", "a3" and "a4".
DialLockTable labels(DialLockTable t, const char* panel, const char* success, const char* solved) {
  t.panel_label = panel;
  t.success_label = success;
  t.solved_label = solved;
  return t;
}

// A single dial without a gate and without wrapping: it starts on frame 1, and the fifth press
// brings it to 6 and opens the lock.
DialLockTable counter_lock() {
  DialLockTable t = labels(first(6, 0, {6}, 0, 6), "a4", "a5", "a6");
  t.counter = true;
  t.unlock_on_arm = true;
  return t;
}

// Arming puts all six dials on frame 1, so only dial 5, whose target is 2, has to be moved. Flag
// 25 must be set as well.
DialLockTable level2_zoom9() {
  DialLockTable t = labels(later(9, {1, 1, 1, 1, 2, 1}, 25, 9), "a3", "a4", "a5");
  t.unlock_on_arm = true;
  return t;
}

// Returns a copy, since callers pass a temporary list that is gone after the call. The first match
// wins, so a zoom number should appear once per list.
template <typename Table>
std::optional<Table> by_zoom(const std::vector<Table>& all, int zoom) {
  auto it = std::find_if(all.begin(), all.end(), [zoom](const Table& t) { return t.zoom == zoom; });
  if (it == all.end()) return std::nullopt;
  return *it;
}

// The length of `presses` is the number of presses judged, independent of `buttons`: buttons may
// repeat in it or not occur at all.
OrderedPressTable order(int level, int zoom, int buttons, std::vector<int> presses, int gate, int solved,
                        const char* panel, const char* success, const char* rest) {
  OrderedPressTable t;
  t.level = level;
  t.zoom = zoom;
  t.buttons = buttons;
  t.order = std::move(presses);
  t.gate_flag = gate;
  t.solved_flag = solved;
  t.panel_label = panel;
  t.success_label = success;
  t.solved_label = rest;
  t.glow = level_glow(level);
  return t;
}

// Entry k-1 of `next` holds the neighbours of number k, counted from 1. In the panels below, each
// target list is a rearrangement of its start frames.
SwapTilesTable tiles(int zoom, LevelForm form, std::vector<int> start, std::vector<std::vector<int>> next,
                     std::vector<int> targets, double seconds, const char* success) {
  SwapTilesTable t;
  t.zoom = zoom;
  t.form = form;
  t.start_frames = std::move(start);
  t.neighbours = std::move(next);
  t.targets = std::move(targets);
  t.slide_seconds = seconds;
  // The form stands in for the level here: 2 also serves Level 3, as level_glow only tells Level 1
  // from the rest.
  t.glow = level_glow(form == LevelForm::First ? 1 : 2);
  t.success_label = success;
  return t;
}

// Makes everything a neighbour of everything else but itself: a count of 3 gives {2, 3}, {1, 3},
// {1, 2}.
std::vector<std::vector<int>> all_others(int count) {
  std::vector<std::vector<int>> next(static_cast<std::size_t>(count));
  for (int k = 1; k <= count; ++k)
    for (int j = 1; j <= count; ++j)
      if (j != k) next[static_cast<std::size_t>(k - 1)].push_back(j);
  return next;
}

DoorTable make_door(int zoom, const char* name, DoorKind kind, int trigger, int done, const char* done_label,
                    int item = 0) {
  // Filled by position, so the order must follow DoorTable's fields. Trigger and done flag are
  // both ints, and swapping them would still compile.
  return DoorTable{zoom, name, kind, trigger, done, done_label, item};
}

}  // namespace

Glow level_glow(int level) {
  Glow g;
  g.color = 0x00FF00;
  g.alpha = 1;
  g.blur_x = g.blur_y = 8;
  g.strength = level == 1 ? 6.0f : 5.0f;
  g.quality = level == 1 ? 5 : 1;
  g.inner = false;
  return g;
}

std::vector<DialLockTable> dial_locks(int level) {
  switch (level) {
    case 1:
      // Arguments run zoom, positions, solution, gate flag, solved flag, item. The solved flag is
      // not always the zoom number: zoom shot 10 sets 14.
      return {first(2, 6, {6, 2, 4}, 21, 2),
              first(4, 2, {2, 1, 2, 1, 2, 1, 2, 1, 2}, 16, 4),
              counter_lock(),
              first(10, 3, {1, 2, 3}, 19, 14),
              first(13, 4, {4, 2}, 25, 17),
              first(14, 5, {4, 1, 5, 3, 2, 3}, 32, 18, 8),
              first(22, 2, {1, 2, 1, 2}, 33, 26, 5)};
    case 2:
      return {later(2, {4, 2, 5, 3}, 11, 2),
              later(5, {2, 1, 2, 1}, 14, 5),
              level2_zoom9(),
              later(12, {3, 1, 1, 4}, 45, 12, 4),
              later(13, {1, 2, 1, 1, 2, 1, 2, 2, 1}, 48, 13, 11),
              later(17, {7, 5, 1}, 38, 18),
              later(18, {2, 1, 2, 1, 1, 2, 1, 2, 2, 1, 2, 1}, 46, 19, 6),
              later(19, {2, 6, 9, 1, 4, 8}, 17, 20),
              later(22, {4, 2}, 42, 25),
              later(24, {5, 2, 4, 3}, 37, 27),
              later(25, {3, 6, 4, 5, 1, 2}, 8, 28),
              later(28, {4, 7}, 26, 32),
              labels(later(35, {2, 2, 1, 2, 1, 1, 1, 1, 1}, 10, 42), "a1", "a2", "a3")};
    case 3:
      return {later(4, {5, 10, 3, 4}, 32, 4, 10),
              later(12, {8, 4, 6, 9}, 33, 15, 21),
              later(13, {7, 3, 6}, 6, 16),
              later(18, {4, 3, 5, 6}, 12, 21),
              later(22, {4, 8, 7, 12}, 19, 25)};
    default:
      return {};
  }
}

std::optional<DialLockTable> dial_lock(int level, int zoom) { return by_zoom(dial_locks(level), zoom); }

// Every value is a default of TwoStageLockTable, so changes to this lock belong there.
TwoStageLockTable level2_two_stage_lock() { return TwoStageLockTable{}; }

std::vector<OrderedPressTable> ordered_press_locks(int level) {
  switch (level) {
    case 1: {
      // Three presses on button 1, then three on button 2. This lock does its own bookkeeping on
      // opening: it uses up item 14 and sets flag 24.
      OrderedPressTable t = order(1, 20, 2, {1, 1, 1, 2, 2, 2}, 31, 24, "a2", "a3", "a4");
      t.item_used_up = 14;
      t.solved_flag_on_open = true;
      return {t};
    }
    case 2:
      // With one button no press can hit the wrong one; only pressing before the gate flag is set
      // spoils the visit.
      return {order(2, 6, 1, {1, 1, 1, 1, 1}, 27, 6, "a1", "a2", "a3"),
              order(2, 7, 1, {1, 1, 1, 1, 1, 1, 1}, 34, 7, "a1", "a2", "a3"),
              order(2, 36, 4, {3, 4, 1, 2}, 7, 43, "a2", "a3", "a4")};
    case 3:
      // Nine buttons, of which only 1, 5, 2 and 6 belong to the order; the other five always count
      // as wrong.
      return {order(3, 7, 9, {1, 5, 2, 6}, 22, 8, "a4", "a5", "a6")};
    default:
      return {};
  }
}

std::optional<OrderedPressTable> ordered_press_lock(int level, int zoom) {
  return by_zoom(ordered_press_locks(level), zoom);
}

std::vector<SwapTilesTable> swap_tile_panels(int level) {
  if (level == 1) {
    // The neighbour lists form the chain 1-4-2-5-3. Each link is entered from both ends, so an
    // edit has to change two lists.
    SwapTilesTable t = tiles(25, LevelForm::First, {1, 2, 3, 4, 5}, {{4}, {4, 5}, {5}, {1, 2}, {2, 3}},
                             {5, 3, 4, 2, 1}, 0.4, "a5");
    t.solved_flag_on_solve = 29;
    return {t};
  }
  if (level == 2)
    return {tiles(21, LevelForm::Later, {1, 2, 3, 4, 3, 1, 4, 2, 3, 4, 2, 1}, all_others(12),
                  {3, 1, 2, 4, 2, 4, 3, 1, 1, 3, 4, 2}, 0.5, "a4"),
            tiles(34, LevelForm::Later, {4, 5, 2, 3}, {{2}, {1, 3}, {2, 4}, {3}}, {2, 3, 4, 5}, 0.4, "a5")};
  return {};
}

std::optional<SwapTilesTable> swap_tile_panel(int level, int zoom) { return by_zoom(swap_tile_panels(level), zoom); }

// Each row has one entry per spot, and an empty entry lists no spot. Row d1 has 1 under spot 2, 4
// under 3 and 6 under 5; row d3 holds the exact reverse.
ArrowBallTable level1_arrow_ball() {
  ArrowBallTable t;
  // Spot:        1    2    3    4    5    6
  t.arrows = {MoveTable{{}, {1}, {4}, {}, {6}, {}},   // Arr1, arrow d1
              MoveTable{{}, {3}, {}, {5}, {}, {}},    // Arr2, arrow d2
              MoveTable{{2}, {}, {}, {3}, {}, {5}},   // Arr3, arrow d3
              MoveTable{{}, {}, {2}, {}, {}, {}}};    // Arr4, arrow d4
  return t;
}

std::vector<DoorTable> doors(int level) {
  switch (level) {
    case 1:
      return {make_door(7, "door", DoorKind::Exit, 8, 11, "a3")};
    case 2:
      return {make_door(19, "door", DoorKind::Exit, 21, 22, "a4")};
    case 3:
      return {make_door(7, "door", DoorKind::Exit, 9, 10, "a4"),
              make_door(21, "door1", DoorKind::Inner, 27, 28, "a4", 18)};
    default:
      return {};
  }
}

std::optional<DoorTable> door(int level, int zoom) { return by_zoom(doors(level), zoom); }

// Where a Level 2 or 3 zone shares its zoom shot with a door, its third value (21, 9, 27) equals
// that door's trigger flag.
std::vector<SelfClosingTable> self_closing_zones(int level) {
  switch (level) {
    case 1:
      return {SelfClosingTable{7, "a6", 10, 70, true}};
    case 2:
      return {SelfClosingTable{19, "a4", 21, 120, false}, SelfClosingTable{27, "a3", 31, 120, true}};
    case 3:
      return {SelfClosingTable{7, "a6", 9, 120, false}, SelfClosingTable{21, "a3", 27, 120, false}};
    default:
      return {};
  }
}

std::optional<SelfClosingTable> self_closing_zone(int level, int zoom) {
  return by_zoom(self_closing_zones(level), zoom);
}

}  // namespace vm::puzzles
