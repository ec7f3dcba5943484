#pragma once
// Level 1, "the first house": four rooms in a row, 25 zoom shots, 20 items
// and three examine-window frames, as the content the level engine plays.
//
// The level controller is made from it with
//   flow::make_level(vm::levels::level1_content(), level_clip, root, services)

#include "engine/level_content.hpp"

namespace vm::levels {

// Built once; every level controller of Level 1 copies it.
const engine::LevelContent& level1_content();

}  // namespace vm::levels
