/*
 * Gathers the level's constants, tables and script builders into one content object, made on first
 * use and then shared by reference. Plain tables are filled in at once, while zones and windows
 * are stored as functions, because their scripts can be built only against a kit.
 */
#include "levels/level1/level1_content.hpp"

#include "levels/level1/level1_tables.hpp"

namespace vm::levels {

namespace {

std::vector<engine::ZoneTable> all_zones(engine::ZoneKit& kit) {
  std::vector<engine::ZoneTable> zones;
  // Rooms are joined in order, so the zones come out as zoom shots 1 to 25.
  for (auto room : {level1::room1_zones, level1::room2_zones, level1::room3_zones, level1::room4_zones})
    for (engine::ZoneTable& z : room(kit)) zones.push_back(std::move(z));
  return zones;
}

engine::LevelContent build() {
  using namespace level1;
  engine::LevelContent c;
  c.level = kLevel;
  c.store_name = kStoreName;
  c.GME_TOTAL = level1::GME_TOTAL;
  c.flag_count = kFlags;
  c.zoom_count = kZoomShots;
  c.rooms = {engine::RoomRange{1, 7, {}}, engine::RoomRange{8, 14, {}}, engine::RoomRange{15, 20, {}},
             engine::RoomRange{21, 25, {}}};
  c.GME_BTNARR = level1::GME_BTNARR();
  c.GME_LBLARR = level1::GME_LBLARR();
  c.completion = completion_table();
  // One entry more than there are zoom shots, 26 for 25, so a shot's number is its index.
  c.COMPLETE_ARR.assign(static_cast<std::size_t>(kZoomShots + 1), 0);
  c.OBJECT_PROC_ARR = level1::OBJECT_PROC_ARR();
  c.GME_IN_WIN_ARR = level1::GME_IN_WIN_ARR();
  c.GME_IN_WIN_OBJ_ARR = level1::GME_IN_WIN_OBJ_ARR();
  c.exit_flag = kExitDoneFlag;
  c.escape_line = "The door swings open onto the moor.";
  c.zones = all_zones;
  c.windows = window_scripts;
  return c;
}

}  // namespace

const engine::LevelContent& level1_content() {
  static const engine::LevelContent content = build();
  return content;
}

}  // namespace vm::levels
