#pragma once
// Level 2 on a plain pack drawn from its own tables: every clip, label,
// spot, drop area, pick-up and puzzle part the level's scripts use, as
// boxes at fixed places, over the game pack's shared furniture. It lets the
// tests play Level 2's content the way a player would (presses and drags on
// the clips' positions) independently of how the house is drawn.

#include "platform/art.hpp"
#include "tests/shared/level_game.hpp"

namespace vm::test {

inline constexpr const char* kLevel2WireClip = "W2Level";
const art::Pack& level2_wire_pack();

class Level2Test : public LevelGameTest {
 protected:
  Level2Test();
};

}  // namespace vm::test
