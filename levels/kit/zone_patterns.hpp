#pragma once
// The shapes the levels' zones are made of. Most zones are one of two kinds:
// a place where an item is used and something is found behind it, or a
// dial lock behind a further close-up. The rest are put together from the
// same hooks: waits that skip ahead when their stage is done, animations
// that hold the input lock, rests that give the lock back and offer items.

#include <string>
#include <vector>

#include "engine/zone_kit.hpp"
#include "engine/zone_table.hpp"
#include "puzzles/dial_lock.hpp"

namespace vm::levels::kit {

using Skips = std::vector<std::pair<engine::Ref, std::string>>;

// Reached with `flag` set, the clip goes straight on to `label`.
Skips skip_if(int flag, const std::string& label);

// A wait for an item dropped on the close-up (the use record names it).
engine::InnerHook wait_for_item(const std::string& label, Skips skips, engine::Lock lock = engine::Lock::Keep);
// A wait whose spot `clickmc` opens the sub-zoom on "a2".
engine::InnerHook sub_zoom_spot(const std::string& label, Skips skips);
// An animation label: input locked until the next wait; `flag` (0: none)
// is set as it starts.
engine::InnerHook animation(const std::string& label, int flag);
// A solved puzzle's success label: an animation that also ends the sub-zoom.
engine::InnerHook success(const std::string& label, int flag);
// The wait after a stage: input back, the items found there offered.
engine::InnerHook rest(const std::string& label, std::vector<int> pickups);
// A wait whose step arms a puzzle's controls.
engine::InnerHook puzzle_panel(const std::string& label, Skips skips, engine::HookStep arm,
                               engine::Lock lock = engine::Lock::Keep);

// The closed zoom shot: its room picture on "a2" once `flag` is set, with
// the picture of `item` (0: none) hidden once the item is held.
engine::ClosedState room_picture(int flag, int item);

// An item is used on the close-up's "a1" (its use record names the zone);
// the animation "a2" runs into the rest "a3", which offers `pickup` (0:
// nothing lies there).
struct ItemUseZone {
  int zoom = 0;
  int main_flag = 0;  // set by the use
  int pickup = 0;
  bool animation_sets_flag = false;
};
engine::ZoneTable item_use_zone(const ItemUseZone& z);

// A dial lock on the sub-zoom "a2" behind the spot of "a1"; the lock opens
// into "a3", which records its solved flag, and rests on "a4" with `pickup`
// offered.
engine::ZoneTable dial_zone(engine::ZoneKit& kit, const puzzles::DialLockTable& lock, int pickup);

}  // namespace vm::levels::kit
