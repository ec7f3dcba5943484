#pragma once
// The last step of a zone whose task changes the room (a door, a way to the
// next room): on its final wait state the zone closes its own zoom shot,
// once, a moment after the state is reached, so the player sees the change
// happen in the room.

#include <functional>
#include <string>

#include "platform/clip.hpp"
#include "puzzles/door_context.hpp"
#include "puzzles/guard.hpp"

namespace vm::puzzles {

struct SelfClosingTable {
  int zoom = 0;
  std::string final_label;  // the inner clip's last wait label
  int one_shot_flag = 0;
  int delay_ms = 70;     // 70 ms in Level 1, 120 ms in Levels 2 and 3
  bool unlock = false;   // lift the input lock once the zoom shot is closed
};

class SelfClosing {
 public:
  SelfClosing(SelfClosingTable table, DoorContext& ctx);

  // The final wait hook: the inner clip stops on its label; the first time
  // (one-shot flag 0) the zoom shot closes itself after the delay.
  // `before` runs in the delayed step before anything else (a zone that
  // opens a way first changes the navigation table).
  void run(ClipPtr inner, std::function<void()> before = {});
  // The delayed step: sets the one-shot flag and closes the zoom shot, unless
  // the zoom shot has been closed meanwhile.
  void close(const ClipPtr& inner, const std::function<void()>& before);

 private:
  SelfClosingTable table_;
  DoorContext& ctx_;
  Guard guard_;
};

}  // namespace vm::puzzles
