// Room "a2": three places to use an item, one that takes two items in turn
// and three dial locks.
#include "levels/level1/level1_tables.hpp"
#include "levels/kit/zone_patterns.hpp"

namespace vm::levels::level1 {

using engine::Ref;
using engine::ZoneKit;
using engine::ZoneTable;

namespace {

// Item 6 and then item 20; item 15 lies behind both. Reopened after the
// first, the close-up waits for the second at once.
ZoneTable two_item_zone() {
  ZoneTable t;
  t.zoom = 9;
  t.closed.form = engine::ClosedForm::RoomPicture;
  t.closed.choices = {{Ref::flag(34), "a3", 15}, {Ref::flag(13), "a2", 0}};
  t.inner = {wait_for_item("a1", skip_if(13, "a3")),
             animation("a2", 0),
             wait_for_item("a3", skip_if(34, "a5"), engine::Lock::Off),
             animation("a4", 0),
             rest("a5", {15})};
  return t;
}

}  // namespace

std::vector<ZoneTable> room2_zones(ZoneKit& kit) {
  return {item_use_zone({8, 12, 12, 1, true}),
          two_item_zone(),
          dial_zone(kit, dial_lock_table(10), 14),
          item_use_zone({11, 15, 15, 16, false}),
          item_use_zone({12, 17, 16, 0, false}),
          dial_zone(kit, dial_lock_table(13), 4),
          dial_zone(kit, dial_lock_table(14), 18)};
}

}  // namespace vm::levels::level1
