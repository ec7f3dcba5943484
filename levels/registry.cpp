#include "levels/registry.hpp"

#include "levels/level1/art_contract.hpp"
#include "levels/level1/level1_content.hpp"
#include "levels/level1/level1_tables.hpp"
#include "levels/kit/level_art_contract.hpp"
#include "levels/level2/level2_content.hpp"
#include "levels/level2/level2_tables.hpp"
#include "levels/level3/level3_content.hpp"
#include "levels/level3/level3_puzzles.hpp"
#include "levels/level3/level3_tables.hpp"

namespace vm::levels {

namespace {

const engine::LevelContent* level1_content_of() { return &level1_content(); }
const engine::LevelContent* level2_content_of() { return &level2_content(); }
const engine::LevelContent* level3_content_of() { return &level3_content(); }

constexpr const char* kLevel2ClipPath = "Root/StartGameMc/MainGameMc2";
art::Contract level2_art_contract() {
  return kit::level_art_contract(kLevel2ClipPath, level2_content(), level2::puzzles());
}

}  // namespace

const std::vector<LevelEntry>& level_table() {
  static const std::vector<LevelEntry> table = {
      {1, level1::kStoreName, 1, kLevel1ClipPath, level1_content_of, level1_art_contract, level1::puzzles},
      {2, level2::kStoreName, 2, kLevel2ClipPath, level2_content_of, level2_art_contract, level2::puzzles},
      {3, level3::kStoreName, 3, kLevel3ClipPath, level3_content_of, level3_art_contract, level3::puzzles},
  };
  return table;
}

const LevelEntry* find_level(int number) {
  for (const LevelEntry& e : level_table())
    if (e.number == number) return &e;
  return nullptr;
}

}  // namespace vm::levels
