#pragma once
// The saved game of one level as the 17 keys of the level's store: the
// engine's level state, the score, the countdown and GameComplete.
//
// Tables are stored whole, index for index as the live ones, with the empty
// text in every unused place: entry 0 of each table and of each row, and the
// unused leading rows (0 and 1 of GME_BTNARR, 0 of the tables of rows).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/level_content.hpp"
#include "engine/level_state.hpp"
#include "flow/level_persistence.hpp"

namespace vm::flow {

// The store keys, in the order they are written.
inline constexpr std::array<const char*, 17> kRecordKeys = {
    "SameCount",      "SAME_HIT_ARR", "GME_TOPCOUNT",      "GME_TOTAL",   "GME_FRAME", "GME_ID",
    "GME_BTNARR",     "GME_ARRAY",    "COMPLETE_ARR",      "OBJECTTAKE_ARR", "HIT_ID_ARR",
    "ZOOM_COMPLETE_ARR", "GME_STARTED", "GME_FINKEY",     "Score",       "TIMECNT",   "GameComplete"};

inline constexpr int kCountdownStart = 480;

// What a stored record must fit to be a game of this level.
struct LevelFit {
  // The level's state after a reset: every stored table must have its
  // length and nesting, and GME_TOTAL its value. Its unused rows and places
  // are what a loaded game gets in them.
  engine::LevelState fresh;
  // Zoom shots of rooms "a1" to "a<N>" (level-clip frames 2 .. N + 1).
  std::vector<engine::RoomRange> rooms = std::vector<engine::RoomRange>(4);
};

LevelFit fit_of(const engine::LevelContent& content);

// The 17 keys as one JSON object.
nlohmann::json encode_level_record(const SavedGame& game);

struct RecordCheck {
  std::optional<SavedGame> game;  // none when the keys are not a game of this level
  std::string fault;              // what is wrong, naming the key
};

// Reads the 17 keys of a store's contents; keys beyond them are ignored.
RecordCheck decode_level_record(const nlohmann::json& contents, const LevelFit& fit);

}  // namespace vm::flow
