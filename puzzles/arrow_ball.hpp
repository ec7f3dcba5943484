#pragma once
// The arrow-and-ball board: spots "c1".."c6", the ball "b1" and arrows
// "d1".."d4" in a zone's inner clip. Pressing the ball takes hold of it;
// each arrow then moves it from its spot along the arrow's move table. The
// ball's spot is read from the board itself (the lowest-numbered spot whose
// box overlaps the ball's), never remembered. With the ball on its target
// the board takes the input lock, sets its solved flag and, after a short
// delay, plays the inner clip on from the success label.
//
// Both the ball and the arrows answer when the pointer goes down.

#include <string>
#include <vector>

#include "platform/clip.hpp"
#include "puzzles/guard.hpp"
#include "puzzles/puzzle_context.hpp"

namespace vm::puzzles {

// moves[s - 1]: the spots an arrow moves the ball to from spot s (at most one).
using MoveTable = std::vector<std::vector<int>>;

struct ArrowBallTable {
  int zoom = 0;
  std::vector<MoveTable> arrows;  // Arr1 .. Arr4: arrow d<k> uses arrows[k - 1]
  int spots = 0;
  int target_spot = 0;  // CrtArr[1]: where ball 1 belongs
  int solved_flag = 0;
  std::string armed_label = "a4";
  std::string success_label = "a5";
  std::string solved_label = "a6";
  int delay_ms = 300;
};


class ArrowBall {
 public:
  ArrowBall(ArrowBallTable table, PuzzleContext& ctx);

  // The armed label's hook: with the solved flag set the inner clip goes to
  // the solved label (false); otherwise it stops, lifts the input lock and
  // arms the ball and the arrows. A ball held on an earlier visit is
  // forgotten: the arrows act only on the ball this board shows, once it has
  // been pressed.
  bool arm(ClipPtr inner);
  // Ballbtn
  void press_ball(Clip& ball);
  // Arrowbtn
  void press_arrow(Clip& arrow);
  // CheckFun: after every move.
  void check();

  // The spot the ball stands on (0: none, or no ball held).
  int ball_spot() const;
  bool holding() const { return held_ != nullptr; }  // Bclip is set

 private:
  ClipPtr spot(int s) const;
  int arrow_number(const Clip& arrow) const;
  void move_to(int s);

  ArrowBallTable table_;
  PuzzleContext& ctx_;
  ClipPtr inner_;
  ClipPtr held_;  // Bclip
  bool solved_ = false;
  Guard guard_;
};

}  // namespace vm::puzzles
