/*
 * Assembles Level 3's content from its tables, puzzles and script builders, once, on the first
 * call of level3_content. The zones and windows are passed as functions for the engine to call
 * with its kit, while the exit flag is looked up in the puzzle tables during the build. The art
 * contract is derived from the same content and puzzles, so it follows any change to them.
 */
#include "levels/level3/level3_content.hpp"

#include "levels/kit/level_art_contract.hpp"
#include "levels/level3/level3_puzzles.hpp"
#include "levels/level3/level3_tables.hpp"

namespace vm::levels {

namespace {

std::vector<engine::ZoneTable> all_zones(engine::ZoneKit& kit) {
  std::vector<engine::ZoneTable> zones = level3::rooms12_zones(kit);
  for (engine::ZoneTable& z : level3::rooms34_zones(kit)) zones.push_back(std::move(z));
  return zones;
}

// The flag the exit door sets as it starts to open.
int exit_flag() {
  // Searches by kind, so the door's zoom shot and flag number stand only in the puzzle tables.
  // Without an exit door the result is 0.
  for (const puzzles::DoorTable& d : level3::puzzles().doors)
    if (d.kind == puzzles::DoorKind::Exit) return d.done_flag;
  return 0;
}

engine::LevelContent build() {
  using namespace level3;
  // Designated initialisers must follow the order in which LevelContent declares its fields, so
  // put a new one in its declared place.
  return {.level = kLevel,
          .store_name = kStoreName,
          .GME_TOTAL = level3::GME_TOTAL,
          .flag_count = kFlags,
          .zoom_count = kZoomShots,
          .rooms = level3::rooms(),
          .GME_BTNARR = level3::GME_BTNARR(),
          .GME_LBLARR = level3::GME_LBLARR(),
          .completion = completion_table(),
          .COMPLETE_ARR = level3::COMPLETE_ARR(),
          .OBJECT_PROC_ARR = level3::OBJECT_PROC_ARR(),
          .GME_IN_WIN_ARR = level3::GME_IN_WIN_ARR(),
          .GME_IN_WIN_OBJ_ARR = level3::GME_IN_WIN_OBJ_ARR(),
          .loose_pickups = {},
          .exit_flag = exit_flag(),
          .escape_line = "The gate swings open onto the fen.",
          .zones = all_zones,
          .windows = window_scripts};
}

}  // namespace

const engine::LevelContent& level3_content() {
  static const engine::LevelContent content = build();
  return content;
}

}  // namespace vm::levels

namespace vm::levels {

art::Contract level3_art_contract() {
  return kit::level_art_contract(kLevel3ClipPath, level3_content(), level3::puzzles());
}

}  // namespace vm::levels
