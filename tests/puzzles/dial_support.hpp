#pragma once
// Fixture zones for the dial locks of the levels.

#include <memory>

#include "puzzles/dial_lock.hpp"
#include "tests/puzzles/puzzle_support.hpp"

namespace vm::test {

// The zone a dial lock lives in: a sub-zoom panel, the counter lock behind an
// item, the lock behind an opening animation, or a panel shown at once.
ZonePlan dial_plan(int level, const puzzles::DialLockTable& table);

class DialZone : public FixtureZone {
 public:
  DialZone(int level_number, puzzles::DialLockTable table);
  // Presses dial k until it shows `frame` (at most one full turn).
  void set_dial(int k, int frame);
  int dial_frame(int k) const;

  puzzles::DialLockTable table;
  puzzles::DialLock lock;
};

}  // namespace vm::test
