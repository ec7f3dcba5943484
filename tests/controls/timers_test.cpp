// The score and the countdown: +7 and -1 each counted second, standing
// still whenever play is not going on, and the countdown never showing 0.

#include <string>
#include <vector>

#include "controls/controls_support.hpp"

namespace vm::test {
namespace {

TEST_F(ControlsTest, TenCountedSecondsShowSeventyAndFourHundredSeventy) {
  start_play();
  seconds(10);
  // Ten seconds at +7 and -1 from 480; the text fields must agree with the counters.
  EXPECT_EQ(counters().Score, 70);
  EXPECT_EQ(counters().TIMECNT, 470);
  EXPECT_EQ(text("Scoretxt"), "70");
  EXPECT_EQ(text("TimeTxt"), "470");
}

TEST_F(ControlsTest, EachSecondCountsOnceAtItsEnd) {
  start_play();
  ms(960);  // 29 ticks of a thirtieth of a second
  EXPECT_EQ(counters().Score, 0);
  ms(1);
  EXPECT_EQ(counters().Score, 7);
  EXPECT_EQ(counters().TIMECNT, 479);
}

TEST_F(ControlsTest, AResumedGameShowsItsOwnNumbersFromTheStart) {
  // Set before start_play, so the fields must show the kept numbers on arrival and not only after
  // the first counted second, which makes them 917 + 7 and 12 - 1.
  counters() = {917, 12};
  start_play();
  EXPECT_EQ(text("Scoretxt"), "917");
  EXPECT_EQ(text("TimeTxt"), "12");
  seconds(1);
  EXPECT_EQ(text("Scoretxt"), "924");
  EXPECT_EQ(text("TimeTxt"), "11");
}

TEST_F(ControlsTest, TheScoreStopsAtItsTopInsteadOfRunningOver) {
  // The starts approach the top in different ways: 8 below needs two steps, 7 below lands on it
  // exactly, 3 below would pass it, and the last is already there. From 3 below, a plain +7 would
  // give 2147483650, more than a 32-bit int can hold.
  for (int start : {flow::kMaxScore - 8, flow::kMaxScore - 7, flow::kMaxScore - 3, flow::kMaxScore}) {
    SCOPED_TRACE(start);
    counters() = {start, 12};
    start_play();
    seconds(3);
    EXPECT_EQ(counters().Score, flow::kMaxScore);
    EXPECT_EQ(text("Scoretxt"), "2147483646");
  }
}

struct Pause {
  const char* what;
  // A pointer to member lets one loop drive any of the flags. GAME_STARTED is the one that pauses
  // when false, hence a pausing value for each row.
  bool flow::SharedFlags::*flag;
  bool pausing_value;
};

TEST_F(ControlsTest, EachPauseHoldsBothCountersAndTheyGoOnFromWhereTheyStood) {
  const std::vector<Pause> pauses = {
      {"hint being opened", &flow::SharedFlags::HINT_PRESSED, true},
      {"app in the background", &flow::SharedFlags::GAME_DEACTIVE, true},
      {"home dialog open", &flow::SharedFlags::HOME_PRESSED, true},
      {"no network", &flow::SharedFlags::gameInterPause, true},
      {"no game started", &flow::SharedFlags::GAME_STARTED, false},
  };
  start_play();
  seconds(2);
  // The expected values carry over from row to row: five paused seconds add nothing, then three
  // counted ones add 21 and take 3. After all five rows they stand at 119 and 463.
  int score = 14, countdown = 478;
  for (const Pause& p : pauses) {
    SCOPED_TRACE(p.what);
    flags().*p.flag = p.pausing_value;
    EXPECT_FALSE(controls->counting());
    seconds(5);
    EXPECT_EQ(counters().Score, score);
    EXPECT_EQ(counters().TIMECNT, countdown);
    EXPECT_EQ(text("Scoretxt"), std::to_string(score));
    EXPECT_EQ(text("TimeTxt"), std::to_string(countdown));
    flags().*p.flag = !p.pausing_value;
    seconds(3);
    score += 21;
    countdown -= 3;
    EXPECT_EQ(counters().Score, score);
    EXPECT_EQ(counters().TIMECNT, countdown);
  }
}

TEST_F(ControlsTest, TheCountdownRunsFromFourHundredEightyToOneAndAgainNeverZero) {
  start_play();
  std::vector<int> shown_values;
  // 962 is two full rounds of 480 and two seconds more, so the wrap is seen twice.
  for (int s = 1; s <= 962; ++s) {
    seconds(1);
    shown_values.push_back(std::stoi(text("TimeTxt")));
  }
  std::vector<int> expected;
  // The remainder is at most 479, so the result stays between 1 and 480: second 479 gives 1,
  // second 480 gives 480 and second 481 gives 479.
  for (int s = 1; s <= 962; ++s) expected.push_back(480 - s % 480);
  EXPECT_EQ(shown_values, expected);
  EXPECT_EQ(shown_values[478], 1);    // second 479
  EXPECT_EQ(shown_values[479], 480);  // second 480
  EXPECT_EQ(shown_values[480], 479);  // and on with the same period
  // The score does not wrap with the countdown and reaches 6734.
  EXPECT_EQ(counters().Score, 962 * 7);
}

TEST_F(ControlsTest, StartingTheTimersTwiceRunsOnePairOnly) {
  start_play();
  controls->start_timers();
  seconds(3);
  // A second pair of timers would have given 42 and 474.
  EXPECT_EQ(counters().Score, 21);
  EXPECT_EQ(counters().TIMECNT, 477);
}

TEST_F(ControlsTest, StoppedTimersCountNothing) {
  start_play();
  seconds(1);
  EXPECT_TRUE(controls->timers_running());
  controls->stop_timers();
  EXPECT_FALSE(controls->timers_running());
  seconds(5);
  // One second counted before the stop, and the five after it left both numbers alone.
  EXPECT_EQ(counters().Score, 7);
  EXPECT_EQ(counters().TIMECNT, 479);
}

TEST_F(ControlsTest, CountersAnswerTheDriversQueries) {
  start_play();
  seconds(4);
  EXPECT_EQ(controls->query("score", {}), "28");
  EXPECT_EQ(controls->query("countdown", {}), "476");
  // A query the controls do not know gives no value, which is different from an empty answer.
  EXPECT_EQ(controls->query("flag", {"3"}), std::nullopt);
}

}  // namespace
}  // namespace vm::test
