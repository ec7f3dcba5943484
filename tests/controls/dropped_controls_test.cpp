// A level that has been left runs nothing: no counting, no popup, no
// handler, and it no longer listens to the network.

#include <string>

#include "controls/controls_support.hpp"

namespace vm::test {
namespace {

TEST_F(ControlsTest, DroppedControlsRunNothingAndStopListening) {
  start_play();
  network.set_up(false);  // a popup is on its way
  ms(500);
  controls->dropped();
  EXPECT_FALSE(network.listening());
  flags().gameInterPause = false;
  seconds(3);
  EXPECT_FALSE(shown("popUp"));
  EXPECT_EQ(sound.stop_all_count(), 0);
  EXPECT_EQ(counters().Score, 0);
  EXPECT_FALSE(controls->timers_running());

  press("HOME_BTN");
  EXPECT_FALSE(flags().HOME_PRESSED);
  EXPECT_FALSE(shown("HomeMc"));
  network.set_up(true);
  EXPECT_EQ(root.count("banner_new"), 0);
  controls->start_timers();
  seconds(2);
  EXPECT_EQ(counters().Score, 0);
}

TEST_F(ControlsTest, AnOlderLevelLetGoLateLeavesTheNewOneListening) {
  start_play();
  std::unique_ptr<flow::LevelControls> older = std::move(controls);
  controls = make_controls();
  start_play();
  older->dropped();
  EXPECT_TRUE(network.listening());
  network.set_up(false);
  EXPECT_TRUE(flags().gameInterPause);
}

TEST_F(ControlsTest, ControlsGoneWithTheirLevelLeaveNothingBehind) {
  start_play();
  controls.reset();
  EXPECT_FALSE(network.listening());
  seconds(2);
  network.set_up(false);
  EXPECT_FALSE(flags().gameInterPause);
  EXPECT_EQ(stage.scheduler().task_count(), 0u);
}

}  // namespace
}  // namespace vm::test

namespace vm::test {
namespace {

// The way the level controller holds them: through its controls port.
TEST_F(ControlsTest, ControlsMadeByTheFactoryCountAndStopThroughThePort) {
  controls.reset();
  flow::ControlsFactory make = flow::controls_factory(1, {network, sound, app});
  std::unique_ptr<flow::LevelControlsPort> port =
      make({level, root, stage.scheduler(), kept_counters, [this] { root.note("save"); }, {}});
  flags().GAME_STARTED = true;
  level->goto_and_stop(2);
  port->HINT_HOME_FUN();
  EXPECT_TRUE(network.listening());
  port->start_timers();
  seconds(2);
  EXPECT_EQ(kept_counters.Score, 14);
  port->stop_timers();
  seconds(2);
  EXPECT_EQ(kept_counters.TIMECNT, 478);
  port->dropped();
  EXPECT_FALSE(network.listening());
}

}  // namespace
}  // namespace vm::test
