// Real time to fixed logic ticks.

#include <gtest/gtest.h>

#include "platform/tick_pacer.hpp"

namespace vm::sdl {
namespace {

int run(TickPacer& p, std::int64_t step_us, int calls) {
  int ticks = 0;
  for (int i = 0; i < calls; ++i) ticks += p.advance(step_us);
  return ticks;
}

TEST(TickPacer, ThirtyTicksPerSecondWhateverTheFrameRate) {
  struct Case {
    std::int64_t frame_us;
    int frames;
  };
  for (Case c : {Case{16667, 60}, Case{6945, 144}, Case{33334, 30}, Case{50000, 20}, Case{1000, 1000}}) {
    TickPacer p;
    EXPECT_EQ(run(p, c.frame_us, c.frames), 30) << c.frame_us;
  }
}

TEST(TickPacer, NoTickBeforeItsTimeAndNoPileUpAfterAStall) {
  TickPacer p;
  EXPECT_EQ(p.advance(33333), 0);  // a hair short of 1/30 s
  EXPECT_EQ(p.advance(1), 1);
  EXPECT_EQ(p.advance(2000000), 4);  // two seconds lost: a few ticks, the rest dropped
  EXPECT_EQ(p.advance(30000), 0);
  EXPECT_EQ(p.advance(3334), 1);
  EXPECT_EQ(p.advance(-5), 0);  // a clock going back does no harm
}

}  // namespace
}  // namespace vm::sdl
