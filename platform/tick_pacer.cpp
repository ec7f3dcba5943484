/*
 * Turns elapsed real time into a count of due ticks, carrying the unfinished part of a tick
 * between calls.
 */
#include "platform/tick_pacer.hpp"

namespace vm::sdl {

int TickPacer::advance(std::int64_t elapsed_us) {
  constexpr std::int64_t kMicros = 1000000;
  if (elapsed_us > 0) owed_ += elapsed_us * per_second_;
  // 50000 us at 30 a second owes 1500000: one tick is due and 500000 is carried.
  std::int64_t due = owed_ / kMicros;
  owed_ -= due * kMicros;
  if (due > max_catch_up_) due = max_catch_up_;
  return static_cast<int>(due);
}

}  // namespace vm::sdl
