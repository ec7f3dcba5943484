/*
 * Joins the level's clip path, content and puzzle list into the one contract its art must meet.
 */
#include "levels/level1/art_contract.hpp"

#include "levels/kit/level_art_contract.hpp"
#include "levels/level1/level1_content.hpp"
#include "levels/level1/level1_tables.hpp"

namespace vm::levels {

art::Contract level1_art_contract() {
  return kit::level_art_contract(kLevel1ClipPath, level1_content(), level1::puzzles());
}

}  // namespace vm::levels
