#pragma once
// One saved game per level, kept in the level's own store ("Vellmoor_01" ...).
//
// A stored record is checked against the level before anything believes
// it: one that does not fit (a key missing or of the wrong type, a room that
// does not exist, a panel holding an item never picked up ...) is not loaded,
// not overwritten and not thrown away. It is copied to a store of its own,
// "<name>-damaged-<stamp>", the level's store is emptied, the fault is logged
// with the file, and the level goes on as if it had no saved game.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/level_content.hpp"
#include "flow/level_persistence.hpp"
#include "flow/level_record.hpp"
#include "platform/services/log.hpp"
#include "platform/services/store.hpp"

namespace vm::flow {

struct LevelSaveSetup {
  StoreProvider& stores;
  std::string name;  // the level's store
  LevelFit fit;
  LogFn log;
  // Names the kept-aside copies; the current UTC time when empty.
  std::function<std::string()> stamp;
};

class LevelSave final : public LevelRecordIO {
 public:
  explicit LevelSave(LevelSaveSetup setup);

  const std::string& name() const { return name_; }
  // The store's file for a file store, its name otherwise: for messages.
  const std::string& where() const { return where_; }

  // The store holds a record of this level: the Load button is live.
  bool holds_record() override;
  // Writes the 17 keys and puts them on the device before returning. False
  // (and a log line) when the device did not take them; the record that was
  // there before is then still intact.
  bool save(const SavedGame& game) override;
  // The stored game; none when the store is empty or what it held did not
  // fit the level (then kept aside, as above).
  std::optional<SavedGame> load() override;
  // Removes the record, here and on the device.
  void clear() override;

 private:
  enum class Health { Unchecked, Fits, Stuck };
  void settle();
  bool keep_aside(const std::string& fault);
  std::string next_stamp() const;

  StoreProvider& stores_;
  std::string name_;
  LevelFit fit_;
  LogFn log_;
  std::function<std::string()> stamp_;
  std::string where_;
  std::shared_ptr<Store> store_;
  // Stuck: a record that does not fit could not be kept aside, so it is
  // left where it is and nothing writes over it or clears it.
  Health health_ = Health::Unchecked;
};

// The store of a level with this content, in `stores`.
std::unique_ptr<LevelRecordIO> make_level_store(StoreProvider& stores, const engine::LevelContent& content,
                                                LogFn log);

// Where a store of that name keeps its record, in words for a message.
std::string store_location(StoreProvider& stores, const std::string& name);

}  // namespace vm::flow
