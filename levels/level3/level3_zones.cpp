/*
 * Builds the zone and hook values that the room and window scripts assemble into their tables.
 */
#include "levels/level3/level3_zones.hpp"

#include "levels/level3/level3_puzzles.hpp"
#include "puzzles/dial_lock.hpp"

namespace vm::levels::level3 {

engine::ZoneTable item_use(int zoom, int main_flag, int pickup) {
  // Pickup 0 becomes an empty list, so item_use(6, 6, 0) offers nothing.
  return kit::frame_item_use_zone(zoom, main_flag, pickup > 0 ? std::vector<int>{pickup} : std::vector<int>{});
}

engine::ZoneTable sub_zoom_dials(engine::ZoneKit& kit, int zoom, int pickup) {
  // The zoom needs a dial lock in puzzles(): 4, 12, 13, 18 or 22.
  const puzzles::DialLockTable table = kit::by_zoom(puzzles().dial_locks, zoom).value();
  return kit::lock_zone<puzzles::DialLock>(kit, table, true, {pickup}, table.success_hook_item);
}

engine::InnerHook hook(const std::string& label) {
  engine::InnerHook h;
  h.label = label;
  return h;
}

}  // namespace vm::levels::level3
