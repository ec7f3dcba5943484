#pragma once
// What a puzzle needs from the level that arms it.
//
// The puzzles live inside zone scripts; they never see the level controller
// itself, only this narrow view of it: the flag table, the one input lock,
// one-shot delays and tweens that die with the level, the inventory's
// removal step and a trace line for the steps that are not hooks or handlers
// (a lock's check, a swap's end). A puzzle plays no sound of its own: the
// button sound belongs to the shell's and the level's buttons only.

#include <functional>
#include <string>

#include "platform/callback.hpp"
#include "platform/clip.hpp"

namespace vm::puzzles {

class PuzzleContext {
 public:
  virtual ~PuzzleContext() = default;

  // HIT_ID_ARR[f] is 1.
  virtual bool flag(int f) const = 0;
  // HIT_ID_ARR[f] = 1 (flags only ever go from 0 to 1 during play).
  virtual void set_flag(int f) = 0;

  // The input lock: a plain switch, the last call wins.
  virtual void DisabledFunc() = 0;
  virtual void EnabledFunc() = 0;

  // A one-shot delay that is never cancelled while the level lives and never
  // runs once the level has been dropped.
  virtual void delay(int ms, std::string name, std::function<void()> fn) = 0;
  // Moves `clip` to (x, y) over `seconds` with the tween's default easing;
  // `done` runs once at the end, unless the level has been dropped.
  virtual void tween(ClipPtr clip, float x, float y, double seconds, std::string name,
                     std::function<void()> done) = 0;

  // Takes item `item` out of the inventory panel (an item used up by a lock).
  virtual void OBJECT_SPLICE_FUN(int item) = 0;

  // Handlers that puzzles attach to clips are owned by this: they stop
  // answering once the level is dropped.
  virtual Owner owner() const = 0;

  // Records that the named step ran (the level forwards it to its trace).
  virtual void trace(const std::string& name) = 0;
};

}  // namespace vm::puzzles
