#pragma once
// The level controls on a small level clip (tests/fixtures/controls) with a
// recording root controller and the fake platform services.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flow/level_controls.hpp"
#include "flow/root_access.hpp"
#include "platform/fakes/fake_app_services.hpp"
#include "platform/fakes/fake_network.hpp"
#include "platform/fakes/fake_sound.hpp"
#include "platform/stage.hpp"

namespace vm::test {

// Writes down what a level asks of the root controller, in order.
class FakeRoot : public flow::RootAccess {
 public:
  flow::SharedFlags& flags() override { return flags_; }
  void playSound(const std::string& name) override { note("playSound " + name); }
  int LEVEL_NUM() const override { return 1; }
  void HINT_CHECK_FUN() override;
  void Level_next() override { note("Level_next"); }
  void preloadInterstitialAd() override { note("preloadInterstitialAd"); }
  void destroyAd() override { note("destroyAd"); }
  void banner_new() override { note("banner_new"); }
  void go_to_level_select() override { note("go_to_level_select"); }
  void clear_level(int n) override;
  ClipPtr advert_clip() override { return nullptr; }
  void Main_DisabledFunc() override { note("Main_DisabledFunc"); }
  void Main_EnabledFunc() override { note("Main_EnabledFunc"); }

  void note(const std::string& call) { calls.push_back(call); }
  int count(const std::string& call) const;

  std::vector<std::string> calls;
  std::function<void(int)> on_clear;  // the root dropping the level

 private:
  flow::SharedFlags flags_;
};

const art::Pack& controls_pack();

class ControlsTest : public ::testing::Test {
 protected:
  ControlsTest();

  // The level's controls as its controller makes them, on the counters it
  // keeps; saves are written down in the root's call list as "save score=<n>".
  std::unique_ptr<flow::LevelControls> make_controls();
  // Play from room "a1": shared flag on, controls armed, timers running.
  void start_play();
  // Arrives on a frame of the level clip the way a room entry does.
  void enter(int frame);
  void press(const std::string& path);  // "HomeMc/hmeYesBtn"
  void seconds(int n) { stage.advance_ms(n * 1000LL); }
  void ms(int n) { stage.advance_ms(n); }
  ClipPtr clip(const std::string& path) const;
  bool shown(const std::string& path) const;
  std::string text(const std::string& field) const { return level->text(field); }
  flow::SharedFlags& flags() { return root.flags(); }
  flow::Counters& counters() { return controls->counters(); }

  Stage stage;
  FakeNetwork network;
  FakeSound sound;
  FakeAppServices app;
  FakeRoot root;
  flow::Counters kept_counters;
  ClipPtr level;
  std::unique_ptr<flow::LevelControls> controls;
};

}  // namespace vm::test
