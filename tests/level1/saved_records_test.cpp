// Every record Level 1 writes along its scripts (the whole walkthrough, the
// home-and-Load game, the background save) is one the record check accepts:
// the check of a stored game against the level's rules must never set aside
// a game the level itself saved. The scripts are played with the app sent to
// the background after every step, so that a save is taken at each of them.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/config.hpp"
#include "app/driver.hpp"
#include "app/game_registry.hpp"
#include "flow/level_record.hpp"
#include "levels/level1/level1_content.hpp"
#include "platform/fakes/memory_store.hpp"
#include "tests/shared/level_game.hpp"

namespace vm::test {
namespace {

// Passes everything through and checks what Level 1's store writes.
class CheckedStore : public Store {
 public:
  CheckedStore(std::shared_ptr<Store> inner, std::vector<std::string>* misfits, int* checked)
      : inner_(std::move(inner)), misfits_(misfits), checked_(checked) {}
  std::size_t size() const override { return inner_->size(); }
  bool has(const std::string& key) const override { return inner_->has(key); }
  const nlohmann::json* get(const std::string& key) const override { return inner_->get(key); }
  void set(const std::string& key, nlohmann::json value) override { inner_->set(key, std::move(value)); }
  nlohmann::json contents() const override { return inner_->contents(); }
  bool flush() override {
    static const flow::LevelFit fit = flow::fit_of(levels::level1_content());
    ++*checked_;
    flow::RecordCheck check = flow::decode_level_record(inner_->contents(), fit);
    if (!check.game) misfits_->push_back(check.fault + "\n  in " + inner_->contents().dump());
    return inner_->flush();
  }
  void clear() override { inner_->clear(); }

 private:
  std::shared_ptr<Store> inner_;
  std::vector<std::string>* misfits_;
  int* checked_;
};

class CheckedStores : public StoreProvider {
 public:
  std::shared_ptr<Store> open(const std::string& name) override {
    std::shared_ptr<Store> store = inner_.open(name);
    if (!store || name != levels::level1_content().store_name) return store;
    return std::make_shared<CheckedStore>(store, &misfits, &checked);
  }
  std::optional<nlohmann::json> on_device(const std::string& name) const override { return inner_.on_device(name); }
  std::vector<std::string> misfits;
  int checked = 0;

 private:
  MemoryStoreProvider inner_;
};

// The script with a save after every step that moves the game on; its
// checks are left out, since a background changes what the adverts do.
std::string with_a_save_after_every_step(const std::string& file) {
  std::ifstream in(std::string(VM_TEST_FIXTURES) + "/level1/" + file);
  std::ostringstream out;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::string verb;
    words >> verb;
    if (verb == "expect") continue;
    out << line << '\n';
    if (verb == "press" || verb == "drag" || verb == "wait" || verb == "ticks")
      out << "app background\napp foreground\n";
  }
  return out.str();
}

class Level1SavedRecords : public ::testing::TestWithParam<const char*> {};

TEST_P(Level1SavedRecords, AreAllAcceptedByTheRecordCheck) {
  const app::Script script = app::parse_script(with_a_save_after_every_step(GetParam()));
  ASSERT_FALSE(script.error) << script.error->message;
  CheckedStores stores;
  std::ostringstream out, err;
  const app::Config config = app::default_config();
  app::Driver driver(game_level_pack(), config, stores, app::game_registration().factory, {}, out, err);
  EXPECT_EQ(driver.run(script), app::kExitPassed) << out.str() << err.str();
  EXPECT_GT(stores.checked, 20);
  for (const std::string& m : stores.misfits) ADD_FAILURE() << m;
}

INSTANTIATE_TEST_SUITE_P(Level1, Level1SavedRecords,
                         ::testing::Values("walkthrough.txt", "save_load.txt", "background_save.txt"),
                         [](const auto& param_info) {
                           std::string name = param_info.param;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace vm::test
