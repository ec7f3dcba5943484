// Room "a1": five places to use an item, two dial locks behind a further
// close-up, two buttons pressed a set number of times and a dial lock that
// rises out of a box as the close-up opens.
#include "levels/level2/zone_forms.hpp"

namespace vm::levels::level2 {

using engine::InnerHook;
using engine::ZoneKit;
using engine::ZoneTable;

namespace {

// One button on the close-up itself, pressed a set number of times.
ZoneTable press_count_zone(ZoneKit& kit, int zoom) {
  return kit::lock_zone<puzzles::OrderedPressLock>(kit, ordered_press_lock(zoom), false, pickups_of(zoom));
}

// Every opening plays the box opening with input locked, then the dials.
ZoneTable rising_lock_zone(ZoneKit& kit) {
  const puzzles::DialLockTable table = dial_lock(9);
  InnerHook opening;
  opening.label = "a1";
  opening.skip = skip_if(table.solved_flag, table.solved_label);
  opening.plays_on = true;
  ZoneTable t = kit::lock_zone<puzzles::DialLock>(kit, table, false, pickups_of(9));
  t.inner.insert(t.inner.begin(), {opening, animation("a2", 0)});
  return t;
}

}  // namespace

std::vector<ZoneTable> room1_zones(ZoneKit& kit) {
  return {item_use_zone(1),           dial_zone(kit, 2),          item_use_zone(3), item_use_zone(4),
          dial_zone(kit, 5),          press_count_zone(kit, 6),   press_count_zone(kit, 7),
          item_use_zone(8),           rising_lock_zone(kit),      item_use_zone(10)};
}

}  // namespace vm::levels::level2
