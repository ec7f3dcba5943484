#pragma once
// The dial lock: dials "c1".."cN" of a zone's inner clip, each stepping
// through its pictures one press at a time. When every dial shows its target
// and the lock's clue has been found (the gate flag), the lock takes the input
// lock and, after a short delay, plays the inner clip on from the success
// label; the zone's hook there sets the solved flag.
//
// The dial positions are kept nowhere: every arming puts each dial back on
// frame 1.

#include <string>
#include <vector>

#include "platform/clip.hpp"
#include "puzzles/guard.hpp"
#include "puzzles/level_form.hpp"
#include "puzzles/puzzle_context.hpp"

namespace vm::puzzles {

struct DialLockTable {
  int zoom = 0;  // the zoom shot; it names the handlers
  LevelForm form = LevelForm::First;
  int dials = 0;
  // Level 1: positions of every dial. Later levels: 0, each dial steps
  // through its own frames.
  int positions = 0;
  // Level 1's counter lock: the dial never goes back to frame 1.
  bool counter = false;
  // Target frame of each dial, dial 1 first.
  std::vector<int> solution;
  int gate_flag = 0;  // 0: the lock has no gate
  std::string panel_label = "a2";
  std::string success_label = "a3";
  std::string solved_label = "a4";
  int solved_flag = 0;
  // Level 1: the item taken out of the panel the moment the lock opens; 0 none.
  int item_used_up = 0;
  // Later levels: the item the zone's success hook takes out of the panel
  // (the lock itself leaves the panel alone); 0 none.
  int success_hook_item = 0;
  // The panel is reached through an animation that ran with input locked.
  bool unlock_on_arm = false;
};

class DialLock {
 public:
  DialLock(DialLockTable table, PuzzleContext& ctx);

  // The panel label's hook: with the solved flag set the inner clip goes to
  // the solved label and nothing is armed (returns false); otherwise the
  // clip stops on the panel label and every dial is armed on frame 1.
  bool arm(ClipPtr inner);

  // Press on a dial: NUM_CHANGE_FUN_<n> (Level 1) or
  // CLICK_Z_<n>_CLIP_FUNCTION (later levels).
  void press(Clip& dial);

  // Every dial shows its target and the gate flag is set (Z_<n>_CLIP_Function
  // in the later levels).
  bool check();

  std::string press_name() const;
  std::string check_name() const;
  int delay_ms() const { return table_.form == LevelForm::First ? 300 : 100; }
  const DialLockTable& table() const { return table_; }
  // The lock opened during this arming of the panel.
  bool opened() const { return opened_; }

 private:
  void step(Clip& dial);
  int last_position(const Clip& dial) const;
  bool gate_open() const;
  void open();
  void disarm_dials();

  DialLockTable table_;
  PuzzleContext& ctx_;
  ClipPtr inner_;
  bool opened_ = false;
  Guard guard_;
};

}  // namespace vm::puzzles
