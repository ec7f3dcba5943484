#pragma once
// Level 3, "the third house": four rooms in a row, 25 zoom shots and a room
// target, 21 items and three examine-window frames, as the content the level
// engine plays.
//
// The level controller is made from it with
//   flow::make_level(vm::levels::level3_content(), level_clip, root, services)

#include "engine/level_content.hpp"
#include "platform/art_loader.hpp"

namespace vm::levels {

// The path of the level clip in the root clip.
inline constexpr const char* kLevel3ClipPath = "Root/StartGameMc/MainGameMc3";

// Built once; every level controller of Level 3 copies it.
const engine::LevelContent& level3_content();

// What the level's logic needs from the art, derived from its content, its
// zone and window tables and its puzzles; checked at start-up and by
// `vellmoor --check-art`.
art::Contract level3_art_contract();

}  // namespace vm::levels
