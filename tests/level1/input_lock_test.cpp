// The input lock around a pick-up's flight, played on Level 1's art: the
// flight takes no lock, so its end must leave alone a lock that a dial lock's
// opening or a panel scroll holds, and a lock's delayed opening must never
// leave the lock on for good, whatever happened in its 300 ms.
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "tests/level1/level_game_support.hpp"

namespace vm::test {
namespace {

class FlightAndLock : public Level1Test {
 protected:
  void SetUp() override {
    play();
    set_flags({27, 33});  // item 20 uncovered in zoom shot 23; zoom shot 22's clue seen
    give(5);
  }

  // Item 20 taken from zoom shot 23; its flight to the panel is under way.
  void take_item_twenty() {
    open_zoom(23);
    ASSERT_TRUE(pressable(inner(23) + "/obj20_0"));
    press(inner(23) + "/obj20_0");
    ASSERT_TRUE(held(20));
  }
  bool flight_landed() const {
    ClipPtr proxy = at("called");
    return proxy && proxy->x() == engine::kParkedFlightX && proxy->y() == engine::kParkedFlightY;
  }

  // Zoom shot 22's levers set to 1, 2, 1, 2 while item 20 is still flying:
  // the lock is on and its 300 ms delay runs when this returns.
  void solve_levers_within_the_flight() {
    take_item_twenty();
    down();
    open_zoom(22);
    press(inner(22) + "/clickmc");
    ASSERT_EQ(label(inner(22)), "a2");
    press(inner(22) + "/c2");
    press(inner(22) + "/c4");
    ASSERT_FALSE(input_on()) << "the levers' opening switched the lock on";
    ASSERT_FALSE(flight_landed()) << "the levers must be done within the flight";
    ASSERT_TRUE(run_until([&] { return flight_landed(); }));
    ASSERT_EQ(label(inner(22)), "a2") << "the flight must land inside the lock's delay";
  }
};

TEST_F(FlightAndLock, TheFlightsEndLeavesTheLocksDelayRunning) {
  solve_levers_within_the_flight();
  EXPECT_FALSE(input_on()) << "the lock's opening is still pending";
  down();
  EXPECT_NE(level->engine().DOWN_CLIP(), nullptr) << "the down button was served while locked";
  ASSERT_TRUE(rests_on(inner(22), "a4"));
  EXPECT_TRUE(flag(26));
  EXPECT_TRUE(pressable(inner(22) + "/obj19_0"));
}

TEST_F(FlightAndLock, ClosingTheZoomShotInTheWindowDoesNotFreezeTheGame) {
  solve_levers_within_the_flight();
  down();
  down();
  ASSERT_TRUE(run_until([&] { return input_on(); }, 3000)) << "the lock stayed on for good";
  ASSERT_TRUE(rests_on(inner(22), "a4"));
  EXPECT_TRUE(flag(26));
  down();  // the opening ended the sub-zoom: one press closes the zoom shot
  EXPECT_EQ(level->engine().tables().GME_TOPCOUNT, 0);
  press("LeftBtn");
  EXPECT_EQ(room(), 3) << "the side buttons answer again";
}

// Whatever lifts the lock meanwhile (the exit dialog's No lifts it,
// whatever it was), a delayed opening that finds its close-up closed plays
// nothing and leaves the lock off; the levers can be set again.
TEST_F(FlightAndLock, ADelayedOpeningWhoseCloseUpWasClosedLeavesTheLockOff) {
  open_zoom(22);
  press(inner(22) + "/clickmc");
  press(inner(22) + "/c2");
  press(inner(22) + "/c4");
  ASSERT_FALSE(input_on());
  root.Main_EnabledFunc();
  down();
  down();
  ASSERT_EQ(level->engine().tables().GME_TOPCOUNT, 0);
  ms(1000);
  EXPECT_TRUE(input_on()) << "the lock stayed on for good";
  EXPECT_FALSE(flag(26)) << "the closed close-up played on";
  press("LeftBtn");
  EXPECT_EQ(room(), 3);
  open_zoom(22);
  press(inner(22) + "/clickmc");
  press(inner(22) + "/c2");
  press(inner(22) + "/c4");
  ASSERT_TRUE(rests_on(inner(22), "a4"));
  EXPECT_TRUE(flag(26));
}

TEST_F(FlightAndLock, AScrollPressedDuringAFlightCannotBeStartedTwice) {
  take_item_twenty();
  press("PAN_MC/Up_Arr");
  ASSERT_FALSE(input_on()) << "a scroll holds the lock";
  ASSERT_TRUE(run_until([&] { return flight_landed(); }));
  press("PAN_MC/Up_Arr");
  ASSERT_TRUE(run_until([&] { return input_on(); }));
  ms(1000);
  EXPECT_EQ(at("PAN_MC/CONT_MC")->y(), -engine::kPageStep);
  press("PAN_MC/Down_Arr");
  ms(1000);
  EXPECT_EQ(at("PAN_MC/CONT_MC")->y(), 0);
  press("PAN_MC/Down_Arr");
  ms(1000);
  EXPECT_EQ(at("PAN_MC/CONT_MC")->y(), 0) << "the top page is the limit";
}

// Two scrolls may still overlap when something lifts the lock a scroll
// holds (the exit dialog's No): each then steps one page from the page
// nearest to where the content is, so the panel still ends on a page.
TEST_F(FlightAndLock, OverlappingScrollsStillEndOnAPage) {
  press("PAN_MC/Up_Arr");
  ticks(5);
  root.Main_EnabledFunc();
  press("PAN_MC/Up_Arr");
  ms(1000);
  EXPECT_EQ(at("PAN_MC/CONT_MC")->y(), -2 * engine::kPageStep);
  press("PAN_MC/Down_Arr");
  ticks(10);
  root.Main_EnabledFunc();
  press("PAN_MC/Down_Arr");
  ms(1000);
  EXPECT_EQ(at("PAN_MC/CONT_MC")->y(), 0);
  press("PAN_MC/Down_Arr");
  ms(1000);
  EXPECT_EQ(at("PAN_MC/CONT_MC")->y(), 0) << "the top page is the limit";
}

}  // namespace
}  // namespace vm::test
