#pragma once
// Level 3's tables under the names its scripts and saved games use, and the
// builders of its zone and window scripts. The level content is assembled
// from these in level3_content.cpp; the tests and the art read them.

#include <vector>
#include <string>
#include <vector>

#include "engine/level_content.hpp"
#include "engine/zone_kit.hpp"
#include "engine/zone_table.hpp"

namespace vm::levels::level3 {

inline constexpr int kLevel = 3;
inline constexpr const char* kStoreName = "Vellmoor_03";
inline constexpr int GME_TOTAL = 21;  // items md1 .. md21
inline constexpr int kFlags = 40;
inline constexpr int kZoomShots = 25;
// The clip m26 of room "a4": it takes item 3 in the room view and is never
// opened as a zoom shot.
inline constexpr int kRoomTarget = 26;
// Zoom shot 25 is kept shut until the room target has taken its item.
inline constexpr int kLateZoom = 25;

// Navigation: rows by level-clip frame 0..5 (0 and 1 unused), columns
// right, left, up, down after an unused column 0.
engine::Rows GME_BTNARR();
std::vector<std::vector<std::string>> GME_LBLARR();
std::vector<engine::RoomRange> rooms();

// What each zoom shot needs before it stops opening (entry 0 unused), and
// the completion cells a new game starts with.
std::vector<std::vector<engine::Ref>> completion_table();
engine::Row COMPLETE_ARR();
// Use record of each item (entry 0 unused).
std::vector<engine::UseRecord> OBJECT_PROC_ARR();
// Item shown by each window frame, and its collect-inside rule (entry 0 unused).
std::vector<int> GME_IN_WIN_ARR();
std::vector<engine::CollectRule> GME_IN_WIN_OBJ_ARR();

// The zone scripts of rooms "a1" + "a2" and "a3" + "a4", built against the
// level's kit.
std::vector<engine::ZoneTable> rooms12_zones(engine::ZoneKit& kit);
std::vector<engine::ZoneTable> rooms34_zones(engine::ZoneKit& kit);
// The scripts of the three examine-window frames.
std::vector<engine::WindowTable> window_scripts(engine::ZoneKit& kit);

}  // namespace vm::levels::level3
