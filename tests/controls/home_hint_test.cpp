// Hint and Home: the walkthrough opened through the root controller, the
// home dialog with No going on and Yes saving and leaving the level.

#include <string>
#include <vector>

#include "controls/controls_support.hpp"

namespace vm::test {
namespace {

TEST_F(ControlsTest, StartOfPlayHidesTheDialogsAndTheHintMarker) {
  level->goto_and_stop(2);
  // All three must be showing beforehand, or the checks after start_play would prove nothing.
  ASSERT_TRUE(shown("HomeMc") && shown("popUp") && shown("watch_vid"));
  start_play();
  EXPECT_FALSE(shown("HomeMc"));
  EXPECT_FALSE(shown("popUp"));
  EXPECT_FALSE(shown("watch_vid"));
}

TEST_F(ControlsTest, HintOpensTheWalkthroughWithTheFlagRaisedAndHidesTheMarker) {
  start_play();
  clip("watch_vid")->set_visible(true);
  press("HINT_BTN");
  // "pressed=true" shows that the flag was raised before the root was called; FakeRoot then lowers
  // it, which the next check sees.
  EXPECT_EQ(root.calls, (std::vector<std::string>{"playSound Button", "HINT_CHECK_FUN pressed=true"}));
  EXPECT_FALSE(flags().HINT_PRESSED);
  EXPECT_FALSE(shown("watch_vid"));
}

TEST_F(ControlsTest, HomeOpensTheDialogAndHoldsTheCountersUntilNo) {
  start_play();
  seconds(2);
  press("HOME_BTN");
  EXPECT_TRUE(flags().HOME_PRESSED);
  EXPECT_TRUE(shown("HomeMc"));
  seconds(5);
  // Two seconds of play gave 2 x 7 = 14 and 480 - 2 = 478, and the five seconds behind the dialog
  // changed neither.
  EXPECT_EQ(counters().Score, 14);
  EXPECT_EQ(counters().TIMECNT, 478);

  press("HomeMc/hmeNoBtn");
  EXPECT_FALSE(flags().HOME_PRESSED);
  EXPECT_FALSE(shown("HomeMc"));
  EXPECT_EQ(root.count("playSound Button"), 2);
  EXPECT_EQ(root.count("save score=14"), 0);
  seconds(2);
  EXPECT_EQ(counters().Score, 28);
  EXPECT_EQ(counters().TIMECNT, 476);
}

TEST_F(ControlsTest, YesSavesThenLetsGoOfTheLevelAndShowsTheLevelSelectPage) {
  start_play();
  seconds(3);
  press("HOME_BTN");
  // Emptied so that the list below holds only what the Yes press causes.
  root.calls.clear();
  press("HomeMc/hmeYesBtn");
  // The save must come before clear_level, while the score of 3 x 7 = 21 still belongs to a live
  // level. FakeRoot's clear_level drops the controls in the middle of this very handler, and the
  // level select call still has to follow.
  EXPECT_EQ(root.calls, (std::vector<std::string>{"playSound Button", "save score=21", "clear_level 1",
                                                  "go_to_level_select"}));
  EXPECT_FALSE(shown("HomeMc"));
  EXPECT_FALSE(flags().HOME_PRESSED);
  EXPECT_FALSE(flags().GAME_STARTED);
  // The dropped level counts no more, even with play going on elsewhere.
  flags().GAME_STARTED = true;
  seconds(5);
  EXPECT_EQ(counters().Score, 21);
  EXPECT_FALSE(network.listening());
}

TEST_F(ControlsTest, EveryRoomEntryArmsTheButtonsAgainWithOneHandlerEach) {
  start_play();
  for (int frame : {3, 4, 3, 5}) enter(frame);
  enter(5);  // the same room armed twice
  press("HOME_BTN");
  // The controls have been armed six times by now: once in start_play, four times in the loop and
  // once more. Handlers that piled up would play the sound more than once for one press.
  EXPECT_EQ(root.count("playSound Button"), 1);
  press("HomeMc/hmeNoBtn");
  press("HINT_BTN");
  EXPECT_EQ(root.count("HINT_CHECK_FUN pressed=true"), 1);
  // One sound each for Home, No and Hint.
  EXPECT_EQ(root.count("playSound Button"), 3);
}

TEST_F(ControlsTest, OkInTheNetworkPopupSavesAndThenEndsTheApp) {
  start_play();
  seconds(2);
  network.set_up(false);
  ms(1000);
  ASSERT_TRUE(shown("popUp"));
  root.calls.clear();
  press("popUp/okBtn");
  // Ending the app is recorded by the app fake, not in this list, so it is checked separately
  // below.
  EXPECT_EQ(root.calls, (std::vector<std::string>{"playSound Button", "save score=14"}));
  EXPECT_TRUE(app.ended());
  EXPECT_EQ(app.end_calls(), 1);
}

}  // namespace
}  // namespace vm::test
