#pragma once
// A level's art contract, derived from what the level already says: its
// content (rooms, items, window frames, use records), its zone and window
// tables (the labels each hook stops on, the spots, drop areas and pick-ups
// it arms) and its puzzles' own needs. Nothing of it is written by hand, so a
// zone that gains a label or a pick-up asks the art for it at once.

#include <string>

#include "engine/level_content.hpp"
#include "levels/kit/level_puzzles.hpp"
#include "platform/art_loader.hpp"

namespace vm::levels::kit {

// `clip_path` is the level clip's path in the root clip ("Root/StartGameMc/MainGameMc1").
art::Contract level_art_contract(const std::string& clip_path, const engine::LevelContent& content,
                                 const LevelPuzzles& puzzles);

}  // namespace vm::levels::kit
