// Room "a4": where the chain of items begins. A close-up that only shows a
// code, a dial lock, a spot to press, a place to use an item and the
// sliding tiles behind an item.
#include <memory>

#include "levels/level1/level1_tables.hpp"
#include "levels/kit/zone_patterns.hpp"

namespace vm::levels::level1 {

using namespace kit;

using engine::InnerHook;
using engine::ZoneKit;
using engine::ZoneTable;

namespace {

// Seeing the close-up is the clue of zoom shot 13's lock, every time.
ZoneTable clue_zone() {
  ZoneTable t;
  t.zoom = 21;
  t.closed.form = engine::ClosedForm::StopOnly;
  InnerHook seen;
  seen.label = "a1";
  seen.set_flag = 25;
  t.inner = {seen};
  return t;
}

// One press on the spot plays the close-up on and uncovers item 20.
ZoneTable press_zone() {
  InnerHook spot;
  spot.label = "a1";
  spot.skip = skip_if(27, "a3");
  spot.click = engine::Click::PlayOn;
  spot.click_label = "a2";
  ZoneTable t;
  t.zoom = 23;
  t.closed = room_picture(27, 20);
  t.inner = {spot, animation("a2", 27), rest("a3", {20})};
  return t;
}

// Item 16 on the sub-zoom wakes the tiles; item 7 lies behind them. The
// success label leaves the sub-zoom recorded, so after solving the down
// button first only returns to the close-up's start, which leads straight
// back to the rest.
ZoneTable tiles_zone(ZoneKit& kit) {
  const puzzles::SwapTilesTable table = tiles_table();
  auto tiles = std::make_shared<puzzles::SwapTiles>(table, kit);
  const int done = table.solved_flag_on_solve;
  InnerHook solved = animation(table.success_label, done);
  ZoneTable t;
  t.zoom = table.zoom;
  t.closed = room_picture(done, 7);
  t.inner = {sub_zoom_spot("a1", skip_if(done, "a4")),
             wait_for_item("a2", skip_if(30, "a4")),
             animation("a3", 0),
             puzzle_panel("a4", skip_if(done, "a6"),
                          [tiles](ZoneKit&, Clip& inner) { tiles->arm(inner.shared_from_this()); },
                          engine::Lock::Off),
             solved,
             rest("a6", {7})};
  return t;
}

}  // namespace

std::vector<ZoneTable> room4_zones(ZoneKit& kit) {
  return {clue_zone(),
          dial_zone(kit, dial_lock_table(22), 19),
          press_zone(),
          item_use_zone({.zoom = 24, .main_flag = 28, .pickup = 13, .animation_sets_flag = true}),
          tiles_zone(kit)};
}

}  // namespace vm::levels::level1
