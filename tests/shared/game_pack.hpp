#pragma once
// The game's art pack as the art tests read it: loaded once, symbols found by
// the instance-name paths the logic uses, placements read from the art, and
// the places on the stage that the room furniture covers.

#include <string>
#include <vector>

#include "platform/art.hpp"
#include "platform/geometry.hpp"

namespace vm::test {

// The default pack (assets/game); the test fails at once when it does not load.
const art::Pack& game_pack();

// The symbol reached by a path of a symbol name and instance names
// ("Level1Clip/Clip1/m1/m1_1"); the first placement of each name is taken.
// Null when a step is missing.
const art::Symbol* symbol_at(const art::Pack& pack, const std::string& path);

// The first placement of `name` in `symbol`, or null.
const art::Placement* placement(const art::Symbol& symbol, const std::string& name);
Point placed_at(const art::Placement& p);

std::string joined(const std::vector<std::string>& lines);

// What covers the stage above the rooms and close-ups: the advert strip at
// the bottom centre, the score bar, the back button.
inline const Rect kBanner{240, 430, 320, 50};
inline const Rect kScoreBar{0, 0, 340, 52};
inline const Rect kBackButton{580, 428, 96, 46};
inline const Rect kStage{0, 0, 800, 480};

bool inside(const Rect& outer, const Rect& r);
std::string describe(const Rect& r);

}  // namespace vm::test
