#pragma once
// What the doors and the self-closing zones need beyond a puzzle's view of
// the level: the zoom-shot close step, the navigation buttons, the pick-up
// armer, the level clip and the root controller's part of the level-complete
// sequence.

#include <string>
#include <vector>

#include "platform/clip.hpp"
#include "puzzles/puzzle_context.hpp"
#include "puzzles/shared_root.hpp"

namespace vm::puzzles {

class DoorContext : public PuzzleContext {
 public:
  // Ends the open sub-zoom, or closes the open zoom shot.
  virtual void DOWN_SET_FUN() = 0;
  // A navigation button of the level clip ("RightBtn", "LeftBtn"), or null.
  virtual ClipPtr nav_button(const std::string& name) = 0;
  // Arms the pick-ups of `items` lying in `clip` (held items stay hidden).
  virtual void SINGLE_OBJECT_PROC_FUN(ClipPtr clip, const std::vector<int>& items) = 0;
  // Stops the level's timers and disarms the inventory before the final page.
  virtual void REMOVE_LIST() = 0;
  virtual ClipPtr level_clip() = 0;
  virtual SharedRoot& root() = 0;
};

}  // namespace vm::puzzles
