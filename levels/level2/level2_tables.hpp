#pragma once
// Level 2's tables under the names its scripts and saved games use, and the
// builders of its zone and window scripts. Every fact of the level stands
// once, in tables.cpp; the content (level2_content.cpp), the zones, the art
// and the tests read it from here.

#include <string>
#include <vector>

#include "engine/level_content.hpp"
#include "engine/zone_kit.hpp"
#include "engine/zone_table.hpp"
#include "levels/level2/level2_puzzles.hpp"

namespace vm::levels::level2 {

inline constexpr int kLevel = 2;
inline constexpr const char* kStoreName = "Vellmoor_02";
inline constexpr int GME_TOTAL = 27;  // items md1 .. md27; 26 and 27 never appear
inline constexpr int kFlags = 53;
inline constexpr int kZoomShots = 36;
inline constexpr int kWindowFrames = 6;
// The exit door's done flag: set as the door starts to open.
inline constexpr int kExitDoneFlag = 22;
// Room "a3" (level-clip frame 4) has no way on until zoom shot 27 opens it.
inline constexpr int kLockedWayFrame = 4;

// The zoom shots of rooms "a1" .. "a4", first and last.
struct RoomZooms {
  int first = 0;
  int last = 0;
};
inline constexpr RoomZooms kRooms[4] = {{.first = 1, .last = 10},
                                        {.first = 11, .last = 19},
                                        {.first = 20, .last = 27},
                                        {.first = 28, .last = 36}};

// Navigation: rows by level-clip frame 0..5 (0 and 1 unused), columns
// right, left, up, down after an unused column 0.
engine::Rows GME_BTNARR();
std::vector<std::vector<std::string>> GME_LBLARR();

// What each zoom shot needs before it stops opening (entry 0 unused).
std::vector<std::vector<engine::Ref>> completion_table();

// Where an item is used: its one target (every used item of the level has
// exactly one, so it leaves the panel on use).
struct ItemUse {
  int item = 0;
  engine::UseForm form = engine::UseForm::Zoom;
  int place = 0;  // zoom shot, or window frame
  const char* label = "a1";
  int flag = 0;   // set by the use
};
const std::vector<ItemUse>& item_uses();
// The use on zoom shot `zoom` (nullptr when no item is used there).
const ItemUse* use_on_zoom(int zoom);
// Use record of each item (entry 0 unused).
std::vector<engine::UseRecord> OBJECT_PROC_ARR();

// An examined item: the window frame that shows it and its collect-inside
// rule (the item it waits for, 0 for none).
struct WindowFrame {
  int frame = 0;
  int item = 0;
  int leaves_when_taken = 0;  // the item whose pick-up in this frame removes `item`
  // The flag the frame sets: when it opens (view only), when its spot is
  // pressed, or when an item is dropped in it.
  int flag = 0;
  enum class Kind { Seen, Pressed, ItemDropped } kind = Kind::Seen;
  int pickup = 0;  // offered once the spot is pressed
};
const std::vector<WindowFrame>& window_frames();
std::vector<int> GME_IN_WIN_ARR();
std::vector<engine::CollectRule> GME_IN_WIN_OBJ_ARR();

// The room pick-up of room "a2".
inline constexpr engine::LoosePickup kRoomPickup{.frame = 3, .item = 25};

// The puzzle tables of zoom shot `zoom` (level2_puzzles.hpp lists them all).
puzzles::DialLockTable dial_lock(int zoom);
puzzles::OrderedPressTable ordered_press_lock(int zoom);
puzzles::SwapTilesTable tile_panel(int zoom);
puzzles::SelfClosingTable self_closing(int zoom);

// Where the items of the zoom shots lie: the inner label whose hook offers
// each (the window frames and room "a2" offer the others).
struct ItemSource {
  int item = 0;
  int zoom = 0;
  const char* label = "a3";
};
const std::vector<ItemSource>& item_sources();
// The items zoom shot `zoom` offers, in the order they are given.
std::vector<int> pickups_of(int zoom);

// The zone scripts of each room, built against the level's kit.
std::vector<engine::ZoneTable> room1_zones(engine::ZoneKit& kit);
std::vector<engine::ZoneTable> room2_zones(engine::ZoneKit& kit);
std::vector<engine::ZoneTable> room3_zones(engine::ZoneKit& kit);
std::vector<engine::ZoneTable> room4_zones(engine::ZoneKit& kit);
// The scripts of the six examine-window frames.
std::vector<engine::WindowTable> window_scripts(engine::ZoneKit& kit);

}  // namespace vm::levels::level2
