/*
 * Keeps one fixed list of levels, whose entries hold functions rather than content, so making the
 * list builds no level, and finds entries by number.
 */
#include "levels/registry.hpp"

#include "levels/level1/art_contract.hpp"
#include "levels/level1/level1_content.hpp"
#include "levels/level1/level1_tables.hpp"
#include "levels/level2/level2_puzzles.hpp"
#include "levels/level3/level3_puzzles.hpp"

namespace vm::levels {

namespace {

// Turns the reference into the pointer that LevelEntry::content must return.
const engine::LevelContent* level1_content_of() { return &level1_content(); }

}  // namespace

const std::vector<LevelEntry>& level_table() {
  static const std::vector<LevelEntry> table = {
      {1, level1::kStoreName, 1, kLevel1ClipPath, level1_content_of, level1_art_contract, level1::puzzles},
      {2, "Vellmoor_02", 2, "Root/StartGameMc/MainGameMc2", nullptr, nullptr, level2::puzzles},
      {3, "Vellmoor_03", 3, "Root/StartGameMc/MainGameMc3", nullptr, nullptr, level3::puzzles},
  };
  return table;
}

// An unlisted number, such as 4, gives null; a found entry stays valid because the table is
// static.
const LevelEntry* find_level(int number) {
  for (const LevelEntry& e : level_table())
    if (e.number == number) return &e;
  return nullptr;
}

}  // namespace vm::levels
