// Room "a3": five places to use an item (two of them show the code of a
// lock elsewhere) and the two-button lock.
#include <memory>

#include "levels/level1/level1_tables.hpp"
#include "levels/kit/zone_patterns.hpp"

namespace vm::levels::level1 {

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
  return {item_use_zone({15, 2, 19, 0, true}),
          item_use_zone({16, 9, 20, 11, true}),
          item_use_zone({17, 13, 21, 0, true}),
          item_use_zone({18, 3, 22, 12, true}),
          item_use_zone({19, 19, 23, 17, true}),
          button_zone(kit)};
}

}  // namespace vm::levels::level1
