#pragma once
// Helpers of the Level 1 art tests, beside the game pack's shared ones.

#include <string>
#include <vector>

#include "platform/art.hpp"
#include "platform/geometry.hpp"
#include "tests/shared/game_pack.hpp"

namespace vm::level1_art_test {

using test::game_pack;
using test::joined;
using test::placed_at;
using test::placement;
using test::symbol_at;

// The inner clip's symbol of zoom shot n.
const art::Symbol& inner_symbol(int zoom);

// Room clip of zoom shot n (1..4).
int room_of(int zoom);

}  // namespace vm::level1_art_test
