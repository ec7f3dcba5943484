#pragma once
// Turns real time into whole logic ticks on a fixed step. After a stall it
// catches up a few ticks at once and drops the rest, so the game slows down
// for a moment instead of racing through seconds of play in one frame.

#include <cstdint>

namespace vm::sdl {

class TickPacer {
 public:
  explicit TickPacer(int ticks_per_second = 30, int max_catch_up = 4)
      : per_second_(ticks_per_second), max_catch_up_(max_catch_up) {}

  // Real time passed since the last call; returns how many ticks to run now.
  int advance(std::int64_t elapsed_us);

 private:
  int per_second_;
  int max_catch_up_;
  std::int64_t owed_ = 0;  // microseconds times ticks per second
};

}  // namespace vm::sdl
