/*
 * Checks the level's store against the level before the first use and keeps a record that fails
 * the check out of the way. save, load, holds_record and clear each run settle first, which leaves
 * its verdict in health_, and they touch the store only when that verdict is Fits. A failing
 * record goes through keep_aside, which moves it to a store of its own. If the store could not be
 * opened, the verdict stays Unchecked, so the same test turns these calls away.
 */
#include "flow/level_save.hpp"

#include "platform/services/utc_stamp.hpp"

namespace vm::flow {

namespace {

// Copies of one moment are numbered rather than replaced: an earlier kept
// copy is never written over.
constexpr int kMaxCopiesPerStamp = 100;

// For name "L" and stamp "S", n = 1 gives "L-damaged-S" and n = 2 gives "L-damaged-S-2".
std::string copy_name(const std::string& name, const std::string& stamp, int n) {
  std::string copy = name + "-damaged-" + stamp;
  if (n > 1) copy += "-" + std::to_string(n);
  return copy;
}

bool copy_into(Store& to, const nlohmann::json& contents) {
  for (const auto& [key, value] : contents.items()) to.set(key, value);
  return to.flush();
}

}  // namespace

std::unique_ptr<LevelRecordIO> make_level_store(StoreProvider& stores, const engine::LevelContent& content,
                                                LogFn log) {
  return std::make_unique<LevelSave>(LevelSaveSetup{stores, content.store_name, fit_of(content), std::move(log), {}});
}

std::string store_location(StoreProvider& stores, const std::string& name) { return stores.location(name); }

// Members are initialised in declared order, so stores_ and name_ must stay declared ahead of
// where_ and store_, which are built from them.
LevelSave::LevelSave(LevelSaveSetup setup)
    : stores_(setup.stores),
      name_(std::move(setup.name)),
      fit_(std::move(setup.fit)),
      log_(std::move(setup.log)),
      stamp_(std::move(setup.stamp)),
      where_(store_location(stores_, name_)),
      store_(stores_.open(name_)) {
  if (!store_) log_line(log_, "the saved game of this level cannot be kept: " + where_ + " cannot be opened");
}

std::string LevelSave::next_stamp() const { return stamp_ ? stamp_() : utc_stamp(); }

void LevelSave::settle() {
  // Only Fits ends the checking: a Stuck store is checked again on each call, so a copy that
  // failed earlier is tried anew.
  if (!store_ || health_ == Health::Fits) return;
  if (store_->size() == 0) {
    health_ = Health::Fits;
    return;
  }
  RecordCheck check = decode_level_record(store_->contents(), fit_);
  if (check.game || keep_aside(check.fault))
    health_ = Health::Fits;
  else
    health_ = Health::Stuck;
}

bool LevelSave::keep_aside(const std::string& fault) {
  const std::string stamp = next_stamp();
  const std::string problem = "the saved game in " + where_ + " is not a game of this level (" + fault + ")";
  for (int n = 1; n <= kMaxCopiesPerStamp; ++n) {
    const std::string copy = copy_name(name_, stamp, n);
    std::shared_ptr<Store> aside = stores_.open(copy);
    if (!aside) break;
    // A name already in use moves on to the next number, while a store that cannot be opened or
    // written ends the search.
    if (aside->size() != 0) continue;
    if (!copy_into(*aside, store_->contents())) break;
    // Emptied only after the copy was flushed, so a failed copy leaves the original whole.
    store_->clear();
    log_line(log_, problem + "; kept as " + store_location(stores_, copy) +
                       ", and the level starts without a saved game");
    return true;
  }
  log_line(log_, problem + "; it could not be copied aside, so it is left in place, nothing is saved over it, "
                           "and the level starts without a saved game");
  return false;
}

bool LevelSave::holds_record() {
  settle();
  // The verdict is tested first because store_ may be null; Fits implies it is not.
  return health_ == Health::Fits && store_->size() != 0;
}

bool LevelSave::save(const SavedGame& game) {
  settle();
  if (health_ != Health::Fits) {
    log_line(log_, "not saving the game of this level: " + where_ + " cannot take it");
    return false;
  }
  const nlohmann::json keys = encode_level_record(game);
  for (const auto& [key, value] : keys.items()) store_->set(key, value);
  return store_->flush();
}

std::optional<SavedGame> LevelSave::load() {
  if (!holds_record()) return std::nullopt;
  return decode_level_record(store_->contents(), fit_).game;
}

void LevelSave::clear() {
  settle();
  if (health_ != Health::Fits) return;
  store_->clear();
}

}  // namespace vm::flow
