// Room "a3": five places to use an item (two of them show the code of a
// lock elsewhere) and the two-button lock.
#include <memory>

#include "levels/level1/level1_tables.hpp"
#include "levels/kit/zone_patterns.hpp"

namespace vm::levels::level1 {

using namespace kit;

using engine::ZoneKit;
using engine::ZoneTable;

namespace {

// Button c1 three times, then c2 three times, once item 14's note has been
// read; item 10 lies behind.
ZoneTable button_zone(ZoneKit& kit) {
  const puzzles::OrderedPressTable table = button_lock_table();
  auto lock = std::make_shared<puzzles::OrderedPressLock>(table, kit);
  const int solved = table.solved_flag;
  ZoneTable t;
  t.zoom = table.zoom;
  t.closed = room_picture(solved, 10);
  t.inner = {sub_zoom_spot("a1", skip_if(solved, table.solved_label)),
             puzzle_panel(table.panel_label, skip_if(solved, table.solved_label),
                          [lock](ZoneKit&, Clip& inner) { lock->arm(inner.shared_from_this()); }),
             success(table.success_label, 0),  // the opening press has set the solved flag already
             rest(table.solved_label, {10})};
  return t;
}

}  // namespace

std::vector<ZoneTable> room3_zones(ZoneKit& kit) {
  return {item_use_zone({.zoom = 15, .main_flag = 19, .pickup = 0, .animation_sets_flag = true}),
          item_use_zone({.zoom = 16, .main_flag = 20, .pickup = 11, .animation_sets_flag = true}),
          item_use_zone({.zoom = 17, .main_flag = 21, .pickup = 0, .animation_sets_flag = true}),
          item_use_zone({.zoom = 18, .main_flag = 22, .pickup = 12, .animation_sets_flag = true}),
          item_use_zone({.zoom = 19, .main_flag = 23, .pickup = 17, .animation_sets_flag = true}),
          button_zone(kit)};
}

}  // namespace vm::levels::level1
