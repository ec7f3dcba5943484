#pragma once
// Level 1's tables under the names its scripts and saved games use, and the
// builders of its zone and window scripts. The level content is assembled
// from these in level1_content.cpp; the tests read them to play the level.

#include <string>
#include <vector>

#include "engine/level_content.hpp"
#include "engine/zone_kit.hpp"
#include "engine/zone_table.hpp"
#include "levels/kit/level_puzzles.hpp"
#include "platform/clip.hpp"
#include "puzzles/arrow_ball.hpp"
#include "puzzles/dial_lock.hpp"
#include "puzzles/door.hpp"
#include "puzzles/ordered_press_lock.hpp"
#include "puzzles/self_closing.hpp"
#include "puzzles/swap_tiles.hpp"

namespace vm::levels::level1 {

inline constexpr int kLevel = 1;
inline constexpr const char* kStoreName = "Vellmoor_01";
inline constexpr int GME_TOTAL = 20;  // items md1 .. md20
inline constexpr int kFlags = 40;
inline constexpr int kZoomShots = 25;
// The exit door's done flag: set as the door starts to open.
inline constexpr int kExitDoneFlag = 11;

// Navigation: rows by level-clip frame 0..5 (0 and 1 unused), columns
// right, left, up, down after an unused column 0.
engine::Rows GME_BTNARR();
std::vector<std::vector<std::string>> GME_LBLARR();

// What each zoom shot needs before it stops opening (entry 0 unused).
std::vector<std::vector<engine::Ref>> completion_table();
// Use record of each item (entry 0 unused).
std::vector<engine::UseRecord> OBJECT_PROC_ARR();
// Item shown by each window frame, and its collect-inside rule (entry 0 unused).
std::vector<int> GME_IN_WIN_ARR();
std::vector<engine::CollectRule> GME_IN_WIN_OBJ_ARR();

// The puzzles' own tables, dial / tile / button 1 first.
struct PuzzleTables {
  std::vector<int> Z2_FIN_ARR;
  std::vector<int> Z4_FIN_ARR;
  std::vector<int> Z6_FIN_ARR;
  std::vector<int> Z10_FIN_ARR;
  std::vector<int> Z13_FIN_ARR;
  std::vector<int> Z14_FIN_ARR;
  std::vector<int> Z22_FIN_ARR;
  std::vector<int> Z20_ORDER_ARR;
  std::vector<int> Z_25_CLIP_frmArr;
  std::vector<std::vector<int>> Z_25_CLIP_nextArr;
  std::vector<int> Z25_FIN_ARR;
  // Arr1 .. Arr4: by arrow d1 .. d4, then by the ball's spot 1 .. 6.
  std::vector<puzzles::MoveTable> Arr;
  int CrtArr = 0;  // the spot ball 1 belongs on
  Glow glow;
};
const PuzzleTables& puzzle_tables();

// The puzzles of the level as the puzzle kit takes them.
// Dial locks of zoom shots 2, 4, 6 (the counter), 10, 13, 14 and 22.
std::vector<puzzles::DialLockTable> dial_lock_tables();
puzzles::DialLockTable dial_lock_table(int zoom);
puzzles::OrderedPressTable button_lock_table();  // zoom shot 20
puzzles::SwapTilesTable tiles_table();           // zoom shot 25
puzzles::ArrowBallTable board_table();           // zoom shot 7
puzzles::DoorTable exit_door_table();            // in zoom shot 7's room picture
puzzles::SelfClosingTable board_closing_table(); // zoom shot 7 closes itself
// All of the above in one list.
const kit::LevelPuzzles& puzzles();

// The zone scripts of each room, built against the level's kit.
std::vector<engine::ZoneTable> room1_zones(engine::ZoneKit& kit);
std::vector<engine::ZoneTable> room2_zones(engine::ZoneKit& kit);
std::vector<engine::ZoneTable> room3_zones(engine::ZoneKit& kit);
std::vector<engine::ZoneTable> room4_zones(engine::ZoneKit& kit);
// The scripts of the three examine-window frames.
std::vector<engine::WindowTable> window_scripts(engine::ZoneKit& kit);

}  // namespace vm::levels::level1
