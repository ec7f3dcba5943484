#pragma once
// The two-stage lock: two dials, of which the first is fixed (hidden, its
// indicator lit) as soon as it shows its target with the clue found; the lock
// opens when both show their targets. Both tests run after every press, so a
// second dial already on its target opens the lock on the press that fixes
// the first.

#include <string>

#include "platform/clip.hpp"
#include "puzzles/guard.hpp"
#include "puzzles/puzzle_context.hpp"

namespace vm::puzzles {

struct TwoStageLockTable {
  int zoom = 0;
  int first_target = 0;   // frame of dial c1
  int second_target = 0;  // frame of dial c2
  int gate_flag = 0;
  std::string first_indicator;   // goes to frame 1 when c1 is fixed
  std::string second_indicator;  // stays on frame 2
  std::string panel_label = "a1";
  std::string success_label = "a2";
  std::string solved_label = "a3";
  int solved_flag = 0;
  int delay_ms = 100;
};

class TwoStageLock {
 public:
  TwoStageLock(TwoStageLockTable table, PuzzleContext& ctx);

  // The panel label's hook; false when already solved (inner clip sent to
  // the solved label).
  bool arm(ClipPtr inner);
  // CLICK_Z_<n>_CLIP_FUNCTION
  void press(Clip& dial);
  // Z_<n>_CLIP_Function: fixes the first dial, opens the lock.
  void check();

  std::string press_name() const;
  std::string check_name() const;
  bool opened() const { return opened_; }

 private:
  bool on_frame(const std::string& name, int frame) const;
  void fix_first_dial();
  void open();

  TwoStageLockTable table_;
  PuzzleContext& ctx_;
  ClipPtr inner_;
  bool opened_ = false;
  Guard guard_;
};

}  // namespace vm::puzzles
