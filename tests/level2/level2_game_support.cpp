/*
 * Ties the Level 2 fixture to the game pack's Level2Clip and content.
 */
#include "tests/level2/level2_game_support.hpp"

#include "levels/level2/level2_content.hpp"

namespace vm::test {

Level2Test::Level2Test() : LevelGameTest(game_level_pack(), "Level2Clip", levels::level2_content()) {}

}  // namespace vm::test
