#pragma once
// Every puzzle and door of the three levels, as the tables their classes
// take. A level's content builds its puzzles from these rather than
// repeating the numbers; the tests play each of them on fixture zones.

#include <optional>
#include <vector>

#include "puzzles/arrow_ball.hpp"
#include "puzzles/dial_lock.hpp"
#include "puzzles/door.hpp"
#include "puzzles/ordered_press_lock.hpp"
#include "puzzles/self_closing.hpp"
#include "puzzles/swap_tiles.hpp"
#include "puzzles/two_stage_lock.hpp"

namespace vm::puzzles {

// The level's green glow on pressed buttons and selected tiles.
Glow level_glow(int level);

// The dial locks of a level (the two-stage lock of Level 2 is apart).
std::vector<DialLockTable> dial_locks(int level);
std::optional<DialLockTable> dial_lock(int level, int zoom);
TwoStageLockTable level2_two_stage_lock();

std::vector<OrderedPressTable> ordered_press_locks(int level);
std::optional<OrderedPressTable> ordered_press_lock(int level, int zoom);

std::vector<SwapTilesTable> swap_tile_panels(int level);
std::optional<SwapTilesTable> swap_tile_panel(int level, int zoom);

// Level 1's zoom shot 7 (the arrow tables Arr1 .. Arr4 and CrtArr).
ArrowBallTable level1_arrow_ball();

std::vector<DoorTable> doors(int level);
std::optional<DoorTable> door(int level, int zoom);

// The zones that close their own zoom shot (Level 2's zoom shot 27 opens the
// way to room "a4" in its step; the others open a door).
std::vector<SelfClosingTable> self_closing_zones(int level);
std::optional<SelfClosingTable> self_closing_zone(int level, int zoom);

}  // namespace vm::puzzles
