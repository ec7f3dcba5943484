#pragma once
// The kit's zone forms with Level 2's tables filled in: the flag a zone's
// item sets comes from the item's use, the items it offers from the item
// table, so each fact stands once.

#include "levels/kit/frame_zones.hpp"
#include "levels/level2/level2_tables.hpp"
#include "puzzles/dial_lock.hpp"

namespace vm::levels::level2 {

using kit::animation;
using kit::arms;
using kit::puzzle_panel;
using kit::rest;
using kit::skip_if;
using kit::sub_zoom_spot;
using kit::success;
using kit::wait_for_item;
using kit::zone_frames;

// The flag the item used on zoom shot `zoom` sets.
inline int use_flag(int zoom) {
  const ItemUse* use = use_on_zoom(zoom);
  return use ? use->flag : 0;
}

// An item used on "a1", the zone's items offered on "a3".
inline engine::ZoneTable item_use_zone(int zoom) {
  return kit::frame_item_use_zone(zoom, use_flag(zoom), pickups_of(zoom));
}

// The dial lock of zoom shot `zoom` in a sub-zoom.
inline engine::ZoneTable dial_zone(engine::ZoneKit& kit, int zoom) {
  const puzzles::DialLockTable table = dial_lock(zoom);
  return kit::lock_zone<puzzles::DialLock>(kit, table, true, pickups_of(zoom), table.success_hook_item);
}

}  // namespace vm::levels::level2
