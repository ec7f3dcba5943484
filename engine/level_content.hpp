#pragma once
// What a level supplies to the engine: its sizes, rooms, constant tables,
// the initial values of the tables that change, and its zone and window
// scripts. The engine is the same for every level; a level is one of these.

#include <functional>
#include <string>
#include <vector>

#include "engine/level_state.hpp"
#include "engine/zone_table.hpp"

namespace vm::engine {

class ZoneKit;

// A zoom shot range of one room; `extra_zones` are clips of the room with a
// zone script that are not armed as zoom shots (room targets).
struct RoomRange {
  int first = 0;
  int last = 0;
  std::vector<int> extra_zones;
};

enum class UseForm {
  None,    // cannot be dragged
  Zoom,    // into the inner clip of an open zoom shot
  Room,    // onto a clip of the room picture, no zoom shot open
  Window,  // into the examine window's content
};

// One place where an item is used. `place` is the zoom shot (Zoom), the
// clip number n of `m<n>` (Room) or the window frame (Window); `label` is
// where that target must be waiting; `frame` is the room's level-clip frame
// (Room only).
struct UseTarget {
  int flag = 0;
  int place = 0;
  std::string label;
  int frame = 0;
};

// An item's use record. An item with exactly one target is used up by its
// use; with several it stays in the panel.
struct UseRecord {
  UseForm form = UseForm::None;
  std::vector<UseTarget> targets;

  static UseRecord none() { return {}; }
  static UseRecord zoom(int flag, int zoom, std::string label) {
    return {UseForm::Zoom, {{flag, zoom, std::move(label), 0}}};
  }
  static UseRecord room(int flag, int clip, std::string label, int frame) {
    return {UseForm::Room, {{flag, clip, std::move(label), frame}}};
  }
  static UseRecord window(int flag, int window_frame, std::string label) {
    return {UseForm::Window, {{flag, window_frame, std::move(label), 0}}};
  }
};

// The collect-inside rule of a window frame: parallel lists from index 0.
// Kind 0 names an item that must be held; any other kind never holds, so
// {{1}, {0}} is the rule of a window whose item never leaves this way.
struct CollectRule {
  std::vector<int> kinds;
  std::vector<int> refs;

  bool operator==(const CollectRule&) const = default;
};

// A pick-up lying loose in a room clip rather than in a zoom shot.
struct LoosePickup {
  int frame = 0;  // level-clip frame of the room
  int item = 0;
};

struct LevelContent {
  int level = 0;
  std::string store_name;  // "Vellmoor_01" ...
  int GME_TOTAL = 0;       // items md1 .. md<GME_TOTAL>
  int flag_count = 0;
  int zoom_count = 0;
  // Rooms "a1" .. "a<N>", on level-clip frames 2 .. N + 1; four unless the
  // level says otherwise.
  std::vector<RoomRange> rooms = std::vector<RoomRange>(4);

  // Initial navigation tables: rows by level-clip frame 0 .. N + 1 (0 and 1
  // unused), columns by NavButton 0..4 (0 unused). Labels are "" where a
  // button leads nowhere.
  Rows GME_BTNARR;
  std::vector<std::vector<std::string>> GME_LBLARR;

  // Completion condition of each zoom shot 1..N (entry 0 unused).
  std::vector<std::vector<Ref>> completion;
  Row COMPLETE_ARR;  // initial values, entry 0 unused

  std::vector<UseRecord> OBJECT_PROC_ARR;  // by item, entry 0 unused
  std::vector<int> GME_IN_WIN_ARR;         // item shown by window frame k, entry 0 unused
  std::vector<CollectRule> GME_IN_WIN_OBJ_ARR;  // by window frame, entry 0 unused

  std::vector<LoosePickup> loose_pickups;

  // The flag the exit door sets as it starts to open: while it is set the
  // side buttons stay hidden whatever shows them.
  int exit_flag = 0;

  // The line the escape card shows under its heading when this level's exit
  // door opens; empty: the card's own line from the art.
  std::string escape_line;

  // The close button stays shown for a window whose item has left the
  // panel, which nothing else could close. Only a test switches it off, to
  // see the dead end the level verifier must find without it.
  bool keep_close_button = true;

  // The level's scripts, built once per level controller against its kit
  // (so that puzzles can hold on to it). One table per zone / window frame.
  std::function<std::vector<ZoneTable>(ZoneKit&)> zones;
  std::function<std::vector<WindowTable>(ZoneKit&)> windows;
};

// Problems of a content description, one message each ("completion of zoom
// shot 4 names item 30, the level has 20 items"); empty when it is sound.
std::vector<std::string> check_content(const LevelContent& content);

// The level state a new game starts from (every table built afresh).
LevelState fresh_state(const LevelContent& content);

// Zoom shot numbers whose zone scripts a room binds: its range and extras.
std::vector<int> room_zones(const LevelContent& content, int room);
// The room (1..N) holding zoom shot / zone `n`, 0 when none.
int room_of(const LevelContent& content, int n);

// The level-clip frames of a level's rooms: kFirstRoomFrame .. last_room_frame.
int last_room_frame(const std::vector<RoomRange>& rooms);
bool is_room_frame(const std::vector<RoomRange>& rooms, int frame);

}  // namespace vm::engine
