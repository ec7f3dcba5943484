#pragma once
// Level 2, "the second house": four rooms, 36 zoom shots, 27 item clips (25
// in play) and six examine-window frames, as the content the level engine
// plays.

#include "engine/level_content.hpp"

namespace vm::levels {

// Built once; every level controller of Level 2 copies it.
const engine::LevelContent& level2_content();

}  // namespace vm::levels
