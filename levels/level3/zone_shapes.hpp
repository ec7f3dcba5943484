#pragma once
// The shapes most of Level 3's zones take, made of the zone kit's hooks. A
// closed zoom shot whose task is done shows its own done frame "a3", where
// the picture of the item it gave is hidden once that item is held.

#include <string>

#include "engine/zone_kit.hpp"
#include "engine/zone_table.hpp"
#include "levels/kit/zone_patterns.hpp"
#include "puzzles/dial_lock.hpp"

namespace vm::levels::level3 {

// The level kit's zone patterns.
namespace patterns = vm::levels::level1;

// The hook of `label` that only stops there, to be filled in.
engine::InnerHook hook(const std::string& label);

// An empty table for zone n.
engine::ZoneTable zone(int n);

// The closed zoom shot jumps to its done frame "a3" once `when` holds; the
// done frame hides the picture of `item` (0: none) once it is held.
void done_frame(engine::ZoneTable& t, engine::Ref when, int item);

// An item is used on the close-up's "a1" (the use sets `main_flag`); the
// animation "a2" runs into the rest "a3", which offers `pickup` (0: none).
struct ItemUseZone {
  int zoom = 0;
  int main_flag = 0;
  int pickup = 0;
};
engine::ZoneTable item_use_zone(const ItemUseZone& z);

// A dial lock on the sub-zoom "a2" behind the spot of "a1"; the lock opens
// into "a3", which records the solved flag, ends the sub-zoom and takes the
// lock's used-up item out of the panel, and rests on "a4" with `pickup` offered.
engine::ZoneTable dial_zone(engine::ZoneKit& kit, const puzzles::DialLockTable& lock, int pickup);

}  // namespace vm::levels::level3
