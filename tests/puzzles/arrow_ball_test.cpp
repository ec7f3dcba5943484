// Level 1's arrow-and-ball board on its fixture zone.

#include <gtest/gtest.h>

#include "tests/puzzles/door_support.hpp"

namespace vm::test {
namespace {

bool same(Point a, Point b) { return a.x == b.x && a.y == b.y; }

// Arrows do nothing until the ball has been taken hold of.
TEST(ArrowBall, ArrowsBeforeTheBallLeaveItWhereItIs) {
  BoardZone zone;
  zone.to_panel();
  ASSERT_EQ(zone.label(), "a4");
  const Point start = zone.ball();
  for (const char* arrow : {"d1", "d2", "d3", "d4"}) zone.press_down(arrow);
  EXPECT_TRUE(same(zone.ball(), start));
  EXPECT_FALSE(zone.board.holding());
  EXPECT_EQ(zone.level.count("down Arrowbtn"), 4);
  EXPECT_EQ(zone.level.count("call CheckFun"), 0);
}

// The four move tables, spot by spot: where each arrow takes the ball, or
// that it stays.
TEST(ArrowBall, MoveTables) {
  // expected[arrow - 1][spot - 1]: the spot after the press, 0 for no move.
  const int expected[4][6] = {
      {0, 1, 4, 0, 6, 0},  // d1
      {0, 3, 0, 5, 0, 0},  // d2
      {2, 0, 0, 3, 0, 5},  // d3
      {0, 0, 2, 0, 0, 0},  // d4
  };
  for (int arrow = 1; arrow <= 4; ++arrow) {
    for (int s = 1; s <= 6; ++s) {
      SCOPED_TRACE("arrow d" + std::to_string(arrow) + " from spot " + std::to_string(s));
      BoardZone zone;
      zone.to_panel();
      zone.put_ball_on(s);
      zone.press_down("b1");
      ASSERT_EQ(zone.board.ball_spot(), s);
      zone.press_down("d" + std::to_string(arrow));
      const int to = expected[arrow - 1][s - 1];
      EXPECT_EQ(zone.board.ball_spot(), to ? to : s);
      EXPECT_TRUE(same(zone.ball(), zone.spot(to ? to : s)));
      // Reaching spot 6 opens the board: input locked, solved flag set at once.
      EXPECT_EQ(zone.level.flag(8), to == 6);
      EXPECT_EQ(zone.input_on(), to != 6);
    }
  }
}

// The shortest way home from spot 1 opens the board 300 ms after the last
// move; the zone then closes itself 70 ms after its last label, lifting the
// input lock, and never again.
TEST(ArrowBall, ShortestWayOpensTheBoardAndTheZoneClosesItself) {
  BoardZone zone;
  zone.to_panel();
  zone.press_down("b1");
  for (const char* arrow : {"d3", "d2", "d1", "d2"}) zone.press_down(arrow);
  EXPECT_EQ(zone.board.ball_spot(), 5);
  EXPECT_FALSE(zone.level.flag(8));
  zone.press_down("d1");
  EXPECT_EQ(zone.board.ball_spot(), 6);
  EXPECT_TRUE(zone.level.flag(8));
  EXPECT_FALSE(zone.input_on());
  zone.stage.run_ticks(8);  // 267 ms
  EXPECT_EQ(zone.label(), "a4");
  ASSERT_TRUE(zone.run_to("a6"));
  EXPECT_FALSE(zone.sub_zoom_open());
  EXPECT_EQ(zone.level.count("call DOWN_SET_FUN"), 0);
  zone.wait_ms(70);
  EXPECT_EQ(zone.level.count("call DOWN_SET_FUN"), 1);
  EXPECT_TRUE(zone.level.flag(10));
  EXPECT_EQ(zone.inner(), nullptr) << "the zoom shot did not close";
  EXPECT_EQ(zone.level.count("delay Z_7_CLIP_SELF_CLOSE"), 1);
  EXPECT_EQ(zone.level.count("delay CheckFun_open"), 1);
}

// The ball's spot is read off the board, wherever the art shows it, and
// arrows answer as soon as the pointer goes down.
TEST(ArrowBall, SpotReadFromTheBoardOnPointerDown) {
  BoardZone zone;
  zone.to_panel();
  zone.put_ball_on(3);
  zone.press_down("b1");
  zone.press_down("d4");
  EXPECT_EQ(zone.board.ball_spot(), 2);
  zone.press_down("d2");
  EXPECT_EQ(zone.board.ball_spot(), 3);
  zone.press_down("d1");
  EXPECT_EQ(zone.board.ball_spot(), 4);
}

// Leaving the board and coming back shows a new ball; the one held before
// is forgotten, so the arrows wait for the new ball to be pressed.
TEST(ArrowBall, ReArmingForgetsTheBallHeldBefore) {
  BoardZone zone;
  zone.to_panel();
  zone.press_down("b1");
  zone.press_down("d3");
  ASSERT_EQ(zone.board.ball_spot(), 2);
  zone.down();
  ASSERT_EQ(zone.label(), "a1");
  zone.press("clickmc");
  ASSERT_EQ(zone.label(), "a4") << "the item already used leads straight to the board";
  const Point start = zone.ball();
  EXPECT_TRUE(same(start, zone.spot(1)));
  EXPECT_FALSE(zone.board.holding());
  zone.press_down("d3");
  EXPECT_TRUE(same(zone.ball(), start));
  zone.press_down("b1");
  zone.press_down("d3");
  EXPECT_TRUE(same(zone.ball(), zone.spot(2)));
}

// A solved board opens on its last state and arms nothing.
TEST(ArrowBall, SolvedBoardIsNeverArmedAgain) {
  BoardZone zone;
  zone.level.set_flag(8);
  zone.level.set_flag(10);
  zone.open();
  zone.stage.tick();
  EXPECT_EQ(zone.label(), "a6");
  EXPECT_EQ(zone.part("d1"), nullptr);
  zone.wait_ms(200);
  EXPECT_EQ(zone.level.count("call DOWN_SET_FUN"), 0) << "a zone that closed itself once closed itself again";
}

}  // namespace
}  // namespace vm::test
