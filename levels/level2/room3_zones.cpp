// Room "a3": three places to use an item, three dial locks behind further
// close-ups, twelve tiles behind an item, and the place whose item opens
// the way on to room "a4".
#include <memory>

#include "levels/level2/zone_forms.hpp"

namespace vm::levels::level2 {

using engine::InnerHook;
using engine::ZoneKit;
using engine::ZoneTable;

namespace {

// Item 12 wakes the tiles; item 15 lies behind them. Seen from the room the
// zone shows "a4" between the use and the solving swap.
ZoneTable twelve_tiles_zone(ZoneKit& kit) {
  const puzzles::SwapTilesTable table = tile_panel(21);
  auto tiles = std::make_shared<puzzles::SwapTiles>(table, kit);
  const int used = use_flag(21);
  const int solved = 50;
  ZoneTable t = zone_frames(21, {{solved, "a3"}, {used, "a4"}}, pickups_of(21));
  t.inner = {wait_for_item("a1", skip_if(used, "a3")), animation("a2", 0),
             puzzle_panel("a3", skip_if(solved, "a5"), arms(tiles), engine::Lock::Off),
             animation(table.success_label, solved), rest("a5", pickups_of(21))};
  return t;
}

// Item 10 opens the way right; the close-up closes itself and the room's
// right button appears (the navigation table is part of the saved game).
ZoneTable way_zone(ZoneKit& kit) {
  const puzzles::SelfClosingTable table = self_closing(27);
  auto closing = std::make_shared<puzzles::SelfClosing>(table, kit);
  const int used = use_flag(27);
  ZoneTable t = zone_frames(27, {{used, "a3"}}, {});
  InnerHook opened;
  opened.label = table.final_label;
  opened.then = [closing](ZoneKit& k, Clip& inner) {
    closing->run(inner.shared_from_this(), [&k] {
      k.state().set_button_shown(kLockedWayFrame, engine::kRightBtn, true);
      k.BTN_VISIBLE_FUN();
    });
  };
  t.inner = {wait_for_item("a1", skip_if(used, "a3")), animation("a2", 0), opened};
  return t;
}

}  // namespace

std::vector<ZoneTable> room3_zones(ZoneKit& kit) {
  return {item_use_zone(20), twelve_tiles_zone(kit), dial_zone(kit, 22), item_use_zone(23),
          dial_zone(kit, 24), dial_zone(kit, 25),     item_use_zone(26),  way_zone(kit)};
}

}  // namespace vm::levels::level2
