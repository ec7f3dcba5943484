#pragma once
// Level 2 on the game's pack: Fenwick Mill's level clip played by a level
// controller on Level 2's content.

#include "tests/shared/level_game.hpp"

namespace vm::test {

class Level2Test : public LevelGameTest {
 protected:
  Level2Test();
};

}  // namespace vm::test
