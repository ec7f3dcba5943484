#pragma once
// The engine's fixture level: its content tables and its art pack
// (tests/fixtures/engine), with a recording root controller and a store in
// memory, driven through the stage by pointer events like a player.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/level_content.hpp"
#include "flow/level.hpp"
#include "flow/level_persistence.hpp"
#include "flow/root_access.hpp"
#include "platform/art.hpp"
#include "platform/fakes/fake_sound.hpp"
#include "platform/stage.hpp"

namespace vm::test {

// Flags of the fixture level.
enum FixtureFlag {
  kZone1Used = 1,      // item 1 used on zoom shot 1
  kZone3Used = 2,      // item 3 used in zoom shot 3's sub-zoom
  kLeverDown = 3,      // zoom shot 4's spot pressed
  kWayOpened = 4,      // zoom shot 4 closed itself, the way right from a2 is open
  kNoteSeen = 5,       // window frame 3 (item 8) seen
  kNoteFilled = 6,     // item 6 dropped into window frame 2 (item 7)
  kBoxOpened = 7,      // window frame 1 (item 5) opened
  kTargetUsed = 8,     // item 2 dropped on the room target m8
  kTargetDone = 9,     // the room target opened zoom shot 7
  kZone6Used = 10,     // item 4 used on zoom shot 6
  kExitUnlocked = 11,  // item 9 used on zoom shot 7
  kExitClosed = 12,    // zoom shot 7 closed itself
  kExitOpened = 13,    // the exit door began to open
};

const art::Pack& fixture_pack();
// A fresh copy each call, so a test may change its tables.
engine::LevelContent fixture_content();

class FakeRoot : public flow::RootAccess {
 public:
  explicit FakeRoot(Stage& stage) : stage_(stage) {}
  flow::SharedFlags& flags() override { return flags_; }
  void playSound(const std::string& name) override { sounds.push_back(name); }
  int LEVEL_NUM() const override { return 1; }
  void HINT_CHECK_FUN() override { ++hints; }
  void Level_next() override { ++level_next; }
  void preloadInterstitialAd() override { ++preloads; }
  void destroyAd() override {}
  void banner_new() override {}
  void go_to_level_select() override { ++level_selects; }
  void clear_level(int n) override { cleared.push_back(n); }
  ClipPtr advert_clip() override { return stage_.root()->child("nMc"); }
  void Main_DisabledFunc() override { stage_.set_input_enabled(false); }
  void Main_EnabledFunc() override { stage_.set_input_enabled(true); }

  flow::SharedFlags flags_;
  std::vector<std::string> sounds;
  std::vector<int> cleared;
  int hints = 0, level_next = 0, preloads = 0, level_selects = 0;

 private:
  Stage& stage_;
};

// The level store as the controller sees it, kept in memory.
class MemoryRecord : public flow::LevelRecordIO {
 public:
  struct Device {
    std::optional<flow::SavedGame> game;
    int saves = 0, clears = 0;
  };
  explicit MemoryRecord(std::shared_ptr<Device> device) : device_(std::move(device)) {}
  bool holds_record() override { return device_->game.has_value(); }
  bool save(const flow::SavedGame& game) override {
    device_->game = game;
    ++device_->saves;
    return true;
  }
  std::optional<flow::SavedGame> load() override { return device_->game; }
  void clear() override {
    device_->game.reset();
    ++device_->clears;
  }

 private:
  std::shared_ptr<Device> device_;
};

// Controls that write down what the level asks of them.
class RecordingControls : public flow::LevelControlsPort {
 public:
  RecordingControls(const flow::ControlsSetup& setup, std::vector<std::string>& calls)
      : counters(setup.counters), save(setup.SAVE_FUN), calls_(calls) {}
  void HINT_HOME_FUN() override { calls_.push_back("HINT_HOME_FUN"); }
  void start_timers() override { calls_.push_back("start_timers"); }
  void stop_timers() override { calls_.push_back("stop_timers"); }
  void dropped() override { calls_.push_back("dropped"); }

  flow::Counters& counters;
  std::function<void()> save;

 private:
  std::vector<std::string>& calls_;
};

class FixtureLevelTest : public ::testing::Test {
 protected:
  FixtureLevelTest();
  ~FixtureLevelTest() override;

  // Creates the level controller on the level clip (its play page runs on
  // the next tick, which this runs).
  void create();
  void create(engine::LevelContent content);
  // Play on the play page; the level is then in room a1.
  void play();
  void drop_level();

  ClipPtr level_clip() const;
  // A clip by path of instance names from the level clip ("Clip1/m1/m1_1"),
  // hidden or not; null when the path does not lead anywhere.
  ClipPtr at(const std::string& path) const;
  // Down and up on the centre of the clip at `path`, then one tick.
  void press(const std::string& path);
  void press_at(Point p);
  // Presses panel item md<item>, moves the pointer to the centre of the clip
  // at `target` over a few ticks and releases there.
  void drag(int item, const std::string& target);
  // As drag, but the pointer moves to a stage point.
  void drag_to(int item, Point p);
  void ticks(int n);
  void ms(int n);

  // Opens zoom shot n of the room shown and lets its hooks run.
  void open_zoom(int n);
  // Hands the level an item as if picked up (held and first in the panel, arranged).
  void give(int item);
  bool visible(const std::string& path) const;
  std::string label(const std::string& path) const;
  std::string query(const std::string& name, const std::vector<std::string>& args = {});
  engine::Engine& engine();
  const engine::LevelState& tables();

  Stage stage;
  FakeRoot root;
  FakeSound sound;
  std::shared_ptr<MemoryRecord::Device> device = std::make_shared<MemoryRecord::Device>();
  std::vector<std::string> warnings;
  std::vector<std::string> trace;
  std::vector<std::string> control_calls;
  RecordingControls* controls = nullptr;
  std::unique_ptr<flow::Level> level;
};

}  // namespace vm::test

namespace vm::test {
// Writes a picture of the stage to `file` (PNG); false with a message on failure.
bool write_stage_png(const Stage& stage, const std::string& file, std::string* error);
}  // namespace vm::test
