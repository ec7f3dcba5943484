#pragma once
// The saved game of one level: the engine's level state, the score and the
// countdown, kept as 17 keys in the level's store.
//
// Tables are indexed from 1 like the live ones. Index 0 of a flat table and
// of every row is a placeholder (its value here is ignored and it is stored
// as the empty text); the leading placeholder rows of a table of rows are
// empty rows here and empty texts in the store. Keeping the placeholders in
// the store makes the stored lists exactly the live ones, index for index.

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace vm::flow {

using Row = std::vector<int>;
using Rows = std::vector<Row>;

struct LevelRecord {
  int SameCount = 0;
  bool SAME_HIT_ARR = false;
  int GME_TOPCOUNT = 0;
  int GME_TOTAL = 0;
  int GME_FRAME = 2;
  int GME_ID = 0;
  Rows GME_BTNARR;          // rows 0 and 1 placeholders, rows 2..5 by level-clip frame
  std::vector<int> GME_ARRAY;  // panel order from index 0, no placeholder
  Row COMPLETE_ARR;
  Rows OBJECTTAKE_ARR;      // row 0 placeholder
  Row HIT_ID_ARR;
  Rows ZOOM_COMPLETE_ARR;   // row 0 placeholder
  bool GME_STARTED = false;
  bool GME_FINKEY = false;
  int Score = 0;
  int TIMECNT = 480;
  bool GameComplete = false;

  bool operator==(const LevelRecord&) const = default;
};

// The store keys, in the order they are written.
inline constexpr std::array<const char*, 17> kRecordKeys = {
    "SameCount",      "SAME_HIT_ARR", "GME_TOPCOUNT",      "GME_TOTAL",   "GME_FRAME", "GME_ID",
    "GME_BTNARR",     "GME_ARRAY",    "COMPLETE_ARR",      "OBJECTTAKE_ARR", "HIT_ID_ARR",
    "ZOOM_COMPLETE_ARR", "GME_STARTED", "GME_FINKEY",     "Score",       "TIMECNT",   "GameComplete"};

inline constexpr int kFirstRoomFrame = 2;
inline constexpr int kLastRoomFrame = 5;
inline constexpr int kCountdownStart = 480;

// What a stored record must fit to be a game of this level.
struct LevelFit {
  // The level's state after a reset: every stored table must have its
  // length and nesting, and GME_TOTAL its value.
  LevelRecord fresh;
  // First and last zoom shot of rooms "a1" to "a4" (level-clip frames 2..5).
  std::array<std::pair<int, int>, 4> rooms{};
};

// The 17 keys as one JSON object.
nlohmann::json encode_level_record(const LevelRecord& record);

struct RecordCheck {
  std::optional<LevelRecord> record;  // none when the stored keys are not a record of this level
  std::string fault;                  // what is wrong, naming the key
};

// Reads the 17 keys of a store's contents; keys beyond them are ignored.
RecordCheck decode_level_record(const nlohmann::json& contents, const LevelFit& fit);

}  // namespace vm::flow
