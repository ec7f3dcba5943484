#pragma once
// What Level 3's zone and window scripts share beyond the level kit's
// patterns: every zone of the level shows its task done on its own done
// frame "a3".

#include <string>

#include "engine/zone_table.hpp"
#include "levels/kit/zone_patterns.hpp"
#include "puzzles/dial_lock.hpp"

namespace vm::levels::level3 {

// An item used on the close-up's "a1" sets `main_flag`; the rest "a3" offers
// `pickup` (0: nothing lies there).
engine::ZoneTable item_use(int zoom, int main_flag, int pickup);
// The dial lock of zoom shot `zoom` among the level's puzzles.
puzzles::DialLockTable dials(int zoom);
// The hook of `label` that only stops there, to be filled in.
engine::InnerHook hook(const std::string& label);
// An empty table for zone n.
engine::ZoneTable zone(int n);

}  // namespace vm::levels::level3
