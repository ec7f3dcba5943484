#pragma once
// The level controller's view of its level store: one saved game, written
// whole, read whole, cleared. The store code behind it checks what it reads
// and answers none for a record that is not a game of this level.

#include <optional>

#include "engine/level_state.hpp"

namespace vm::flow {

// What a saved game holds beyond the engine's tables.
struct SavedGame {
  engine::LevelState state;
  int Score = 0;
  int TIMECNT = 480;
  bool GameComplete = false;

  bool operator==(const SavedGame&) const = default;
};

class LevelRecordIO {
 public:
  virtual ~LevelRecordIO() = default;
  // The store holds a record (the Load button is live).
  virtual bool holds_record() = 0;
  // Writes the record and puts it on the device before returning; false
  // when the device did not take it (the earlier record is then intact).
  virtual bool save(const SavedGame& game) = 0;
  // The stored game; none when there is none or it does not fit the level.
  virtual std::optional<SavedGame> load() = 0;
  // Removes the record, here and on the device.
  virtual void clear() = 0;
};

}  // namespace vm::flow
