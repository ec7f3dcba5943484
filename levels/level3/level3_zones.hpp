#pragma once
// What Level 3's zone and window scripts share beyond the level kit.

#include <string>

#include "engine/zone_kit.hpp"
#include "engine/zone_table.hpp"
#include "levels/kit/frame_zones.hpp"
#include "levels/kit/zone_patterns.hpp"

namespace vm::levels::level3 {

// An item used on the close-up's "a1" sets `main_flag`; the rest "a3" offers
// `pickup` (0: nothing lies there).
engine::ZoneTable item_use(int zoom, int main_flag, int pickup);
// A dial lock of the level behind the spot of the close-up; its rest offers `pickup`.
engine::ZoneTable sub_zoom_dials(engine::ZoneKit& kit, int zoom, int pickup);
// The hook of `label` that only stops there, to be filled in.
engine::InnerHook hook(const std::string& label);

}  // namespace vm::levels::level3
