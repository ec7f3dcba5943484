/*
 * Drives the shell's root controller as a player would, on fake services. start() builds it,
 * press() taps a clip found by name, and the waiting helpers tick the stage until a condition
 * holds. Time limits are in stage time, not real time.
 */
#include "tests/shell/shell_support.hpp"

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace vm::test {

int LevelLog::count(const std::string& call) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

const art::Pack& game_pack() {
  // Loaded once and shared by the tests; if the load throws, the static stays unset and the next
  // call tries again.
  static const art::Pack pack = [] {
    auto result = art::load_pack(std::string(VELLMOOR_ASSET_DIR) + "/game");
    if (!result.ok()) throw std::runtime_error("default art pack does not load: " + result.errors.front());
    return *result.pack;
  }();
  return pack;
}

// `ads` runs on the stage's scheduler, so `stage` must stay declared before it.
ShellTest::ShellTest() : stage(game_pack()), ads(stage.scheduler()) {
  settings.banner_unit = "banner-unit";
  settings.interstitial_unit = "interstitial-unit";
  settings.rewarded_unit = "rewarded-unit";
  settings.privacy_url = "https://example.com/privacy";
  settings.walkthrough = {"", "https://example.com/w1", "https://example.com/w2", "https://example.com/w3"};
}

void ShellTest::start() {
  shell::ShellPlatform platform{stage, sound, browser, app, ads, {}};
  main = std::make_unique<shell::MainClass>(
      platform, settings, [this](int n, ClipPtr clip, flow::RootAccess&) -> std::unique_ptr<flow::LevelController> {
        levels.created.push_back(clip->name());
        // Runs when a level is made, so it takes the escape line set at that moment; a level
        // without an entry gets an empty one.
        return std::make_unique<RecordingLevel>(n, levels, escape_lines[n]);
      });
  main->StageInit();
}

ClipPtr ShellTest::find(const std::string& name) const {
  std::deque<ClipPtr> todo{stage.root()};
  while (!todo.empty()) {
    ClipPtr c = todo.front();
    todo.pop_front();
    // A hidden clip is dropped with its whole subtree, so a visible child of a hidden parent is
    // not found.
    if (!c->visible()) continue;
    if (c->name() == name) return c;
    for (auto& child : c->children()) todo.push_back(child);
  }
  return nullptr;
}

void ShellTest::press(const std::string& name) {
  ClipPtr c = find(name);
  // A failed assertion leaves only press(); the calling test carries on.
  ASSERT_NE(c, nullptr) << "no visible clip " << name;
  const Point p = c->bounds().centre();
  stage.queue_pointer(PointerAction::Down, p);
  stage.queue_pointer(PointerAction::Up, p);
  stage.tick();
}

bool ShellTest::run_until(const std::function<bool()>& done, int max_ms) {
  const std::int64_t end = stage.now_ms() + max_ms;
  // Checked before the first tick, so a condition that already holds costs no time.
  while (!done()) {
    if (stage.now_ms() >= end) return false;
    stage.tick();
  }
  return true;
}

bool ShellTest::run_to_screen(const std::string& label, int max_ms) {
  return run_until([&] { return screen() == label; }, max_ms);
}

void ShellTest::to_level_select() {
  start();
  ASSERT_TRUE(run_to_screen(shell::kTitleScreen));
  press("play_btn");
  press("next_btns");
  ASSERT_EQ(screen(), shell::kLevelSelectScreen);
  stage.advance_ms(200);  // a player's pause: adverts requested on arrival have loaded
}

void ShellTest::into_level(int n) {
  to_level_select();
  press("L" + std::to_string(n));
  if (n > 1) {
    press("levelYes");
    // Outlasts the one-second unlock, so the second press enters the level.
    stage.advance_ms(1100);
    press("L" + std::to_string(n));
  }
  ASSERT_EQ(screen(), shell::kGameScreen);
  ASSERT_TRUE(run_until([&] { return stage.input_enabled(); }, 3000));
}

bool ShellTest::dialog_open(const std::string& name) const {
  ClipPtr d = stage.root()->child(name);
  // Open means standing at the origin; visibility is not looked at.
  return d && d->x() == 0 && d->y() == 0;
}

}  // namespace vm::test
