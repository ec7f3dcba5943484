#pragma once
// The level state: every table a game of a level changes, one set per level
// controller. Indexed tables keep an unused entry 0 so that flag f, item i
// and zoom shot n are found at index f, i and n, as the content tables
// number them; the panel order alone counts from 0.

#include <string>
#include <vector>

namespace vm::engine {

using Row = std::vector<int>;
using Rows = std::vector<Row>;

// Navigation buttons, in the column order of the navigation tables.
enum NavButton { kRightBtn = 1, kLeftBtn = 2, kUpBtn = 3, kDownBtn = 4 };

// Room "a1" stands on this frame of the level clip, after the play page; the
// level's other rooms follow it, one frame each.
inline constexpr int kFirstRoomFrame = 2;

// The level clip's screens, by the frame label each stands on: the play
// page, the rooms (room 1 on kFirstRoomFrame, the others after it) and the
// final page.
inline constexpr const char* kPlayPage = "PLAYPAGE";
inline constexpr const char* kRoom1 = "a1";
inline constexpr const char* kRoom2 = "a2";
inline constexpr const char* kRoom3 = "a3";
inline constexpr const char* kRoom4 = "a4";
inline constexpr const char* kFinalPage = "FinalPage";

struct LevelState {
  int SameCount = 0;
  bool SAME_HIT_ARR = false;
  int GME_TOPCOUNT = 0;  // open zoom shot, 0 for none
  int GME_TOTAL = 0;     // number of items
  int GME_FRAME = kFirstRoomFrame;
  int GME_ID = 0;        // stacking index of the open zoom shot before it opened
  // Rows by level-clip frame (rows 0 and 1 unused), columns by NavButton
  // (column 0 unused): 1 shown, 0 hidden.
  Rows GME_BTNARR;
  std::vector<int> GME_ARRAY;  // panel order, newest first, from index 0
  Row COMPLETE_ARR;            // by zoom shot
  Rows OBJECTTAKE_ARR;         // by item; cell 1 is 1 once the item is held
  Row HIT_ID_ARR;              // flags
  Rows ZOOM_COMPLETE_ARR;      // completion table as it stood at the reset
  bool GME_STARTED = false;
  bool GME_FINKEY = false;

  bool operator==(const LevelState&) const = default;

  // Out-of-range numbers read as 0 and are never written: a table of the
  // wrong size is refused where content and records are checked, not here.
  bool flag(int f) const;
  void set_flag(int f);
  bool held(int item) const;
  void set_held(int item);
  bool complete(int zoom) const;
  void set_complete(int zoom, bool done);
  bool button_shown(int frame, int button) const;
  void set_button_shown(int frame, int button, bool shown);
  bool in_panel(int item) const;
};

// The level verifier learns which flags the game ever reads: while a record
// is installed, every read of flag f sets (*read)[f] (f inside its size).
// Null, the default, switches it off.
void record_flag_reads(std::vector<char>* read);

}  // namespace vm::engine
