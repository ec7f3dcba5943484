#pragma once
// The shapes the levels' puzzle tables share, so that a level's list names
// only what is its own.

#include <vector>

#include "platform/clip.hpp"
#include "puzzles/dial_lock.hpp"

namespace vm::levels::kit {

// The green outer glow of a pressed button or a selected tile.
Glow green_glow(float strength, int quality);

// A dial lock in the later form: a sub-zoom panel on "a2", opening from
// "a3", resting on "a4"; `item` (0: none) is taken out of the panel by the
// zone's success hook.
puzzles::DialLockTable later_dial_lock(int zoom, std::vector<int> solution, int gate, int solved, int item = 0);

}  // namespace vm::levels::kit
