// Room "a4": three places to use an item (one with a second animation), a
// dial lock behind a further close-up, an item used in a further close-up,
// the two-stage lock, four tiles behind an item in a further close-up, nine
// dials, and four buttons pressed in order.
#include <memory>

#include "levels/level2/zone_forms.hpp"

namespace vm::levels::level2 {

using engine::InnerHook;
using engine::ZoneKit;
using engine::ZoneTable;

namespace {

// The close-up's sub-zoom takes an item: the spot of "a1", the wait "a2",
// the animation "a3" that ends the sub-zoom.
std::vector<InnerHook> item_in_sub_zoom(int used) {
  return {sub_zoom_spot("a1", skip_if(used, "a4")), wait_for_item("a2", skip_if(used, "a4")), success("a3", 0)};
}

// Item 2 is used in the sub-zoom; nothing lies behind.
ZoneTable sub_zoom_use_zone() {
  const int used = use_flag(30);
  ZoneTable t = zone_frames(30, {{used, "a3"}}, {});
  t.inner = item_in_sub_zoom(used);
  t.inner.push_back(rest("a4", {}));
  return t;
}

// The first dial is fixed once it shows its target with the clue found; the
// lock opens with both, taking the clue's item (examined in its window
// frame) out of the panel.
ZoneTable two_stage_zone(ZoneKit& kit) {
  const puzzles::TwoStageLockTable table = *kit::by_zoom(puzzles().two_stage_locks, 33);
  int clue_item = 0;
  for (const WindowFrame& w : window_frames())
    if (w.flag == table.gate_flag) clue_item = w.item;
  return kit::lock_zone<puzzles::TwoStageLock>(kit, table, false, pickups_of(33), clue_item);
}

// Item 3 in the sub-zoom wakes four tiles; item 21 lies behind them.
ZoneTable four_tiles_zone(ZoneKit& kit) {
  const puzzles::SwapTilesTable table = tile_panel(34);
  auto tiles = std::make_shared<puzzles::SwapTiles>(table, kit);
  const int used = use_flag(34);
  const int solved = 41;
  ZoneTable t = zone_frames(34, {{solved, "a3"}, {used, "a4"}}, pickups_of(34));
  t.inner = item_in_sub_zoom(used);
  t.inner.push_back(puzzle_panel("a4", skip_if(solved, "a6"), arms(tiles), engine::Lock::Off));
  t.inner.push_back(animation(table.success_label, solved));
  t.inner.push_back(rest("a6", pickups_of(34)));
  return t;
}

}  // namespace

std::vector<ZoneTable> room4_zones(ZoneKit& kit) {
  return {dial_zone(kit, 28),
          item_use_zone(29),
          sub_zoom_use_zone(),
          kit::second_animation_zone(31, use_flag(31), 37),
          item_use_zone(32),
          two_stage_zone(kit),
          four_tiles_zone(kit),
          kit::lock_zone<puzzles::DialLock>(kit, dial_lock(35), false, pickups_of(35)),
          kit::lock_zone<puzzles::OrderedPressLock>(kit, ordered_press_lock(36), true, pickups_of(36))};
}

}  // namespace vm::levels::level2
