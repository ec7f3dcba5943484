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
  auto lock = std::make_shared<puzzles::OrderedPressLock>(button_lock_table(), kit);
  ZoneTable t;
  t.zoom = 20;
  t.closed = room_picture(24, 10);
  t.inner = {sub_zoom_spot("a1", skip_if(24, "a4")),
             puzzle_panel("a2", skip_if(24, "a4"),
                          [lock](ZoneKit&, Clip& inner) { lock->arm(inner.shared_from_this()); }),
             success("a3", 0),  // the opening press has set flag 24 already
             rest("a4", {10})};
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
