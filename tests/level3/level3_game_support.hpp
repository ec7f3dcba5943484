#pragma once
// Level 3 played on the game's own art pack (VM_LEVEL1_ART, when set, names
// another pack, as for Level 1: the pack holds every level).

#include "levels/level3/level3_content.hpp"
#include "tests/shared/level_game.hpp"

namespace vm::test {

class Level3Test : public LevelGameTest {
 protected:
  Level3Test() : LevelGameTest(game_level_pack(), "Level3Clip", levels::level3_content()) {}

  // Item 3 on the winch m26 of room "a4", the room view shown, until it rests.
  void turn_winch() {
    give(3);
    go_to_room(4);
    drag(3, "Clip4/m26/hitMc");
    ASSERT_TRUE(rests_on("Clip4/m26", "a4"));
  }
};

}  // namespace vm::test
