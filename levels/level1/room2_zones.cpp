// Room "a2": three places to use an item, one that takes two items in turn
// and three dial locks.
#include "levels/level1/level1_tables.hpp"
#include "levels/kit/zone_patterns.hpp"

namespace vm::levels::level1 {

using namespace kit;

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
  return {item_use_zone({.zoom = 8, .main_flag = 12, .pickup = 1, .animation_sets_flag = true}),
          two_item_zone(),
          dial_zone(kit, dial_lock_table(10), 14),
          item_use_zone({.zoom = 11, .main_flag = 15, .pickup = 16, .animation_sets_flag = false}),
          item_use_zone({.zoom = 12, .main_flag = 16, .pickup = 0, .animation_sets_flag = false}),
          dial_zone(kit, dial_lock_table(13), 4),
          dial_zone(kit, dial_lock_table(14), 18)};
}

}  // namespace vm::levels::level1
