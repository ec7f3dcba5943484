#pragma once
// Level 3, "the third house": four rooms in a row, 25 zoom shots and a room
// target, 21 items and three examine-window frames, as the content the level
// engine plays.
//
// The level controller is made from it with
//   flow::make_level(vm::levels::level3_content(), level_clip, root, services)

#include "engine/level_content.hpp"

namespace vm::levels {

// Built once; every level controller of Level 3 copies it.
const engine::LevelContent& level3_content();

}  // namespace vm::levels
