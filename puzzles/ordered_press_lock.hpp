#pragma once
// The ordered-press lock: buttons "c1".."cB" that must be pressed in the
// order of a table. The first K presses of a visit are judged; one wrong
// press, or one made before the clue was found, spoils the visit until the
// panel is armed again. Every press shows the button pressed and locks input
// for 300 ms, after which the release step gives input back and, once the
// visit is spoilt, shows every button spent where the art draws that look.

#include <optional>
#include <string>
#include <vector>

#include "platform/clip.hpp"
#include "puzzles/guard.hpp"
#include "puzzles/puzzle_context.hpp"

namespace vm::puzzles {

struct OrderedPressTable {
  int zoom = 0;
  int buttons = 0;
  std::vector<int> order;  // button of press i, press 1 first; its size is K
  int gate_flag = 0;
  std::string panel_label = "a2";
  std::string success_label = "a3";
  std::string solved_label = "a4";
  int solved_flag = 0;
  // Level 1: the opening press sets the solved flag and takes this item out
  // of the panel itself; 0 where the zone's success hook does the bookkeeping.
  int item_used_up = 0;
  bool solved_flag_on_open = false;
  // The button pressed last glows with this until the release step.
  std::optional<Glow> pressed_glow;
  // The release step puts the button pressed last back on its idle frame.
  bool release_shows_idle = false;
  // The name the release step runs under; empty: Z<n>_checkFun3.
  std::string release_name;
};

class OrderedPressLock {
 public:
  OrderedPressLock(OrderedPressTable table, PuzzleContext& ctx);

  // The panel label's hook; false when already solved (inner clip sent to
  // the solved label). Counters start again at 0.
  bool arm(ClipPtr inner);
  // Z<n>_ORDER_CLICK
  void press(Clip& button);
  // The release step (Z<n>_checkFun3 unless the table names it): 300 ms
  // after every press.
  void release();

  std::string press_name() const;
  std::string release_name() const;
  static constexpr int kStepMs = 300;
  // The button's look once a visit is spoilt, where its art has one.
  static constexpr int kSpentFrame = 3;

  int click_count() const { return click_count_; }  // Z<n>_CLICK_COUNT
  int order_count() const { return order_count_; }  // Z<n>_ORDER_COUNT
  // One of the judged presses missed: this visit can no longer open the lock.
  bool spoilt() const { return order_count_ < click_count_; }
  bool opened() const { return opened_; }

 private:
  int button_number(const Clip& button) const;
  bool judged_right(int press, int button) const;
  void open();
  void show_spent();

  OrderedPressTable table_;
  PuzzleContext& ctx_;
  ClipPtr inner_;
  ClipPtr last_pressed_;  // Z<n>_ORDER_CLIP
  int click_count_ = 0;
  int order_count_ = 0;
  bool opened_ = false;
  Guard guard_;
};

}  // namespace vm::puzzles
