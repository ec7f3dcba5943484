#pragma once
// Helpers of the Level 1 art tests: the game's pack loaded once, symbols
// found by the instance-name paths the logic uses, and placements read from
// the art.

#include <functional>
#include <string>
#include <vector>

#include "platform/art.hpp"
#include "platform/clip.hpp"
#include "platform/geometry.hpp"

namespace vm::level1_art_test {

// The default pack (assets/game); the test fails at once when it does not load.
const art::Pack& game_pack();

// The symbol reached by a path of a symbol name and instance names
// ("Level1Clip/Clip1/m1/m1_1"); the first placement of each name is taken.
// Null when a step is missing.
const art::Symbol* symbol_at(const art::Pack& pack, const std::string& path);
// The inner clip's symbol of zoom shot n.
const art::Symbol& inner_symbol(int zoom);

// The first placement of `name` in `symbol`, or null.
const art::Placement* placement(const art::Symbol& symbol, const std::string& name);
Point placed_at(const art::Placement& p);

// Room clip of zoom shot n (1..4).
int room_of(int zoom);

std::string joined(const std::vector<std::string>& lines);

// The examine window of `level` (a level clip on a room frame) showing each
// of its three contents on each of its frames in turn; `where` names them.
void each_window_content_frame(Clip& level, const std::function<void(const std::string& where, Clip& content)>& fn);

}  // namespace vm::level1_art_test
