/*
 * Drives real level controls on a fixture stage, with a fake root that logs each request as text.
 * The fixture builds the stage and level clip first, then the controls, and the tests act through
 * rooms, presses and stage time. Saves go into the same log, so one list shows their order against
 * the root calls.
 */
#include "controls/controls_support.hpp"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "platform/art_loader.hpp"

namespace vm::test {

void FakeRoot::HINT_CHECK_FUN() {
  note(std::string("HINT_CHECK_FUN pressed=") + (flags_.HINT_PRESSED ? "true" : "false"));
  // Logged before it is lowered, so the entry shows the flag as the caller left it.
  flags_.HINT_PRESSED = false;
}

void FakeRoot::clear_level(int n) {
  note("clear_level " + std::to_string(n));
  if (on_clear) on_clear(n);
}

int FakeRoot::count(const std::string& call) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

const art::Pack& controls_pack() {
  // Loaded once and shared by the tests; a failed load throws, so the next call tries again.
  static const art::Pack pack = [] {
    auto result = art::load_pack(std::string(VM_TEST_FIXTURES) + "/controls");
    if (!result.ok()) throw std::runtime_error("controls fixture pack does not load: " + result.errors.front());
    return *result.pack;
  }();
  return pack;
}

ControlsTest::ControlsTest() : stage(controls_pack()), level(stage.root()->child("MainGameMc1")) {
  // The lambda reads controls when it runs, so it drops whichever controls are current then.
  root.on_clear = [this](int) { controls->dropped(); };
  controls = make_controls();
}

std::unique_ptr<flow::LevelControls> ControlsTest::make_controls() {
  flow::ControlsSetup setup{level, root, stage.scheduler(), kept_counters,
                            [this] { root.note("save score=" + std::to_string(kept_counters.Score)); }, {}};
  return std::make_unique<flow::LevelControls>(1, setup, flow::ControlsPlatform{network, sound, app});
}

void ControlsTest::enter(int frame) {
  level->goto_and_stop(frame);
  controls->HINT_HOME_FUN();
}

void ControlsTest::start_play() {
  flags().GAME_STARTED = true;
  level->goto_and_stop(2);
  controls->hide_controls();
  controls->HINT_HOME_FUN();
  controls->start_timers();
}

ClipPtr ControlsTest::clip(const std::string& path) const {
  ClipPtr c = level;
  std::stringstream parts(path);
  std::string name;
  while (c && std::getline(parts, name, '/')) c = c->child(name);
  return c;
}

bool ControlsTest::shown(const std::string& path) const {
  ClipPtr c = clip(path);
  return c && c->visible_on_stage();
}

void ControlsTest::press(const std::string& path) {
  ClipPtr c = clip(path);
  // A failed assertion leaves only this helper, not the calling test.
  ASSERT_NE(c, nullptr) << "no clip " << path;
  ASSERT_TRUE(c->visible_on_stage()) << path << " is hidden";
  const Point p = c->bounds().centre();
  stage.queue_pointer(PointerAction::Down, p);
  stage.queue_pointer(PointerAction::Up, p);
  stage.tick();
}

}  // namespace vm::test
