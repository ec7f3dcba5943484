#pragma once
// The one table of the game's levels. Everything that differs between levels
// and is not inside the level's content is here: where its saved game is
// kept, which walkthrough address of the configuration is its own, what it
// needs from the art. A level without content yet shows its level clip only.

#include <vector>

#include "engine/level_content.hpp"
#include "levels/kit/level_puzzles.hpp"
#include "platform/art_loader.hpp"

namespace vm::levels {

struct LevelEntry {
  int number = 0;
  const char* store_name = "";     // its level store ("Vellmoor_01" ...)
  int walkthrough_slot = 0;        // place of its address in the configuration's walkthrough list, from 1
  const char* clip_path = "";      // its level clip in the root clip
  const engine::LevelContent* (*content)() = nullptr;  // null: no content yet
  art::Contract (*art_contract)() = nullptr;           // null: nothing asked of the art yet
  const kit::LevelPuzzles& (*puzzles)() = nullptr;
};

// Levels 1, 2, 3, in that order.
const std::vector<LevelEntry>& level_table();
// The entry of level `number`, or null.
const LevelEntry* find_level(int number);

}  // namespace vm::levels
