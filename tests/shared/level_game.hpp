#pragma once
// A level played on an art pack: its level clip as the stage, the level
// controller on the level's content, a root controller that keeps the shared
// flags and the input lock, and a level store in memory. Tests play it with
// pointer presses and drags on the art's own clips, as a player would.
//
// Level1Test plays Level 1 on the default art pack; VM_LEVEL1_ART names
// another pack directory to play on (a pack in the making).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/level_content.hpp"
#include "flow/level.hpp"
#include "flow/level_persistence.hpp"
#include "flow/root_access.hpp"
#include "platform/art.hpp"
#include "platform/stage.hpp"

namespace vm::test {

// The game's pack (assets/game), or the one VM_LEVEL1_ART names.
const art::Pack& game_level_pack();

class LevelRoot : public flow::RootAccess {
 public:
  LevelRoot(Stage& stage, ClipPtr advert, int level) : stage_(stage), advert_(std::move(advert)), level_(level) {}
  flow::SharedFlags& flags() override { return flags_; }
  void playSound(const std::string& name) override { sounds.push_back(name); }
  int LEVEL_NUM() const override { return level_; }
  void HINT_CHECK_FUN() override {}
  void Level_next() override {}
  void preloadInterstitialAd() override {}
  void destroyAd() override {}
  void banner_new() override {}
  void go_to_level_select() override {}
  void clear_level(int) override {}
  ClipPtr advert_clip() override { return advert_; }
  void Main_DisabledFunc() override { stage_.set_input_enabled(false); }
  void Main_EnabledFunc() override { stage_.set_input_enabled(true); }

  flow::SharedFlags flags_;
  std::vector<std::string> sounds;

 private:
  Stage& stage_;
  ClipPtr advert_;
  int level_;
};

// The level store of one device, kept in memory across level controllers.
class MemoryLevelStore : public flow::LevelRecordIO {
 public:
  explicit MemoryLevelStore(std::shared_ptr<std::optional<flow::SavedGame>> device) : device_(std::move(device)) {}
  bool holds_record() override { return device_->has_value(); }
  bool save(const flow::SavedGame& game) override {
    *device_ = game;
    return true;
  }
  std::optional<flow::SavedGame> load() override { return *device_; }
  void clear() override { device_->reset(); }

 private:
  std::shared_ptr<std::optional<flow::SavedGame>> device_;
};

class LevelGameTest : public ::testing::Test {
 protected:
  // The level clip symbol `clip` of `pack`, played with `content`.
  LevelGameTest(const art::Pack& pack, const std::string& clip, const engine::LevelContent& content);
  ~LevelGameTest() override;

  // A new level controller on the play page, then Play: room "a1".
  void play();
  // Load on the play page of a new level controller (the stored game).
  void load();
  void drop_level();

  ClipPtr level_clip() const { return stage.root(); }
  // The clip at a path of instance names below the level clip ("Clip1/m1/m1_1").
  ClipPtr at(const std::string& path) const;
  bool visible(const std::string& path) const;
  std::string label(const std::string& path) const;
  int frame(const std::string& path) const;
  bool pressable(const std::string& path) const;

  // Pointer down and up on the centre of the clip at `path`, then one tick.
  void press(const std::string& path);
  // Pointer down only (the ball and arrows of the board answer on down), then up.
  void press_down(const std::string& path);
  // Panel item md<item> dragged to the centre of the clip at `target` and released.
  void drag(int item, const std::string& target);
  void ticks(int n) { stage.run_ticks(n); }
  void ms(int n) { stage.advance_ms(n); }
  // Ticks until `done` holds (false after `max_ms`).
  bool run_until(const std::function<bool()>& done, int max_ms = 5000);
  // Ticks until the clip at `path` rests on `label` with input on.
  bool rests_on(const std::string& path, const std::string& want, int max_ms = 5000);

  // The room shown (1..4), and walking there with the side buttons.
  int room() const;
  void go_to_room(int room);
  // Goes to the zoom shot's room and opens it; its close-up's first hook has run.
  void open_zoom(int n);
  void down();  // the down button
  std::string inner(int n) const { return room_path(n) + "/m" + std::to_string(n) + "/m" + std::to_string(n) + "_1"; }
  std::string picture(int n) const { return room_path(n) + "/m" + std::to_string(n) + "/m" + std::to_string(n) + "_2"; }
  std::string room_path(int n) const;
  // Presses dial c<k> of zoom shot n's close-up until it shows `frame`.
  void set_dial(int n, int k, int frame);

  // Short cuts to a state a player reaches by play.
  void give(int item);
  // The tables of a new game, in the room the level clip shows.
  void fresh_tables();
  void set_flags(std::initializer_list<int> flags);

  bool flag(int f) const { return level->engine().tables().flag(f); }
  bool held(int item) const { return level->engine().tables().held(item); }
  std::vector<int> panel() const { return level->engine().tables().GME_ARRAY; }
  bool input_on() const { return stage.input_enabled(); }
  int count_traced(const std::string& entry) const;

  const engine::LevelContent& level_content;
  Stage stage;
  ClipPtr advert;
  LevelRoot root;
  std::shared_ptr<std::optional<flow::SavedGame>> device = std::make_shared<std::optional<flow::SavedGame>>();
  std::vector<std::string> warnings;
  std::vector<std::string> trace;
  std::unique_ptr<flow::Level> level;

 private:
  void create();
};

class Level1Test : public LevelGameTest {
 protected:
  Level1Test();
};

}  // namespace vm::test
