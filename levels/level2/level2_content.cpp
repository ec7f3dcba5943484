/*
 * Gathers Level 2's tables and script builders into the one content object that the level
 * controllers copy. The first call of level2_content builds it, and later calls return the same
 * object. The tables are filled in during that build, while the zone and window builders are
 * stored as functions, because they need the ZoneKit their caller passes in.
 */
#include "levels/level2/level2_content.hpp"

#include "levels/level2/level2_tables.hpp"

namespace vm::levels {

namespace {

std::vector<engine::ZoneTable> all_zones(engine::ZoneKit& kit) {
  std::vector<engine::ZoneTable> zones;
  // The rooms' lists follow one another in zoom shot order, so the joined list runs from 1 to 36.
  for (auto room : {level2::room1_zones, level2::room2_zones, level2::room3_zones, level2::room4_zones})
    for (engine::ZoneTable& z : room(kit)) zones.push_back(std::move(z));
  return zones;
}

engine::LevelContent build() {
  using namespace level2;
  engine::LevelContent c;
  c.level = kLevel;
  c.store_name = kStoreName;
  c.GME_TOTAL = level2::GME_TOTAL;
  c.flag_count = kFlags;
  c.zoom_count = kZoomShots;
  for (std::size_t r = 0; r < 4; ++r) c.rooms[r] = engine::RoomRange{kRooms[r].first, kRooms[r].last, {}};
  c.GME_BTNARR = level2::GME_BTNARR();
  c.GME_LBLARR = level2::GME_LBLARR();
  c.completion = completion_table();
  // Indexed by zoom shot number with entry 0 spare, hence 37 entries for 36 zoom shots.
  c.COMPLETE_ARR.assign(static_cast<std::size_t>(kZoomShots + 1), 0);
  c.OBJECT_PROC_ARR = level2::OBJECT_PROC_ARR();
  c.GME_IN_WIN_ARR = level2::GME_IN_WIN_ARR();
  c.GME_IN_WIN_OBJ_ARR = level2::GME_IN_WIN_OBJ_ARR();
  c.loose_pickups = {kRoomPickup};
  c.exit_flag = kExitDoneFlag;
  c.escape_line = "The door swings open onto the river bank.";
  c.zones = all_zones;
  c.windows = window_scripts;
  return c;
}

}  // namespace

const engine::LevelContent& level2_content() {
  static const engine::LevelContent content = build();
  return content;
}

}  // namespace vm::levels
