/*
 * Drives the scheduler through a real Stage whose clock moves 30 ticks to the second, and checks
 * when delays, repeating timers and tweens run and in what order. Callbacks append to a shared log
 * or bump a counter, so the tests compare sequences as well as totals. Within a tick, timers come
 * first, then tweens, then frame hooks, then tick handlers. Cancelling, restarting and ending an
 * owner are checked by advancing the clock past the moment the work would have run.
 */
#include "platform/scheduler.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/stage.hpp"
#include "tests/platform/pack_builder.hpp"

namespace vm {
namespace {

using test::box;
using test::SymbolBuilder;

// The pack is filled before the stage is made from it, and is declared first so that it is
// destroyed after the stage.
class SchedulerTest : public ::testing::Test {
 protected:
  SchedulerTest() {
    SymbolBuilder(pack, "Dot").shape(box(0, 0, 10, 10));
    SymbolBuilder(pack, "Root").child("Dot", "dot", 0, 0);
    pack.root = "Root";
    stage = std::make_unique<Stage>(pack);
  }
  Scheduler& sched() { return stage->scheduler(); }

  art::Pack pack;
  std::unique_ptr<Stage> stage;
  std::vector<std::string> log;
};

TEST(Ease, ValuesAtKnownPoints) {
  struct Case {
    Ease ease;
    double t, want;
  };
  // Default reaches 0.75 at half time, so it starts fast and slows down, while SineIn follows 1 -
  // cos(t * pi / 2) and starts slowly. The last case passes t = 2 and expects 1: time past the end
  // holds the final value.
  const Case cases[] = {
      {Ease::Default, 0, 0},    {Ease::Default, 0.5, 0.75}, {Ease::Default, 1, 1},
      {Ease::SineIn, 0, 0},     {Ease::SineIn, 0.5, 1 - std::cos(M_PI / 4)},
      {Ease::SineIn, 1, 1},     {Ease::Linear, 0.25, 0.25}, {Ease::Default, 2, 1},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(ease_value(c.ease, c.t), c.want, 1e-9) << static_cast<int>(c.ease) << " at " << c.t;
}

TEST_F(SchedulerTest, DelaysFireOnceAtTheFirstTickPastTheirMoment) {
  int fired = 0;
  sched().delay(1000, "ONE_SECOND", [&] { ++fired; });
  // 29 ticks come to about 967 ms, just short of the delay.
  stage->run_ticks(29);
  EXPECT_EQ(fired, 0);
  stage->tick();  // tick 30 ends at exactly 1000 ms
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(stage->now_ms(), 1000);
  stage->advance_ms(5000);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(sched().task_count(), 0u);
}

TEST_F(SchedulerTest, SameMomentFiresInStartOrderAndEarlierDueFirst) {
  sched().delay(300, "late", [&] { log.push_back("late"); });
  sched().delay(100, "b", [&] { log.push_back("b"); });
  sched().delay(100, "c", [&] { log.push_back("c"); });
  sched().delay(90, "a", [&] { log.push_back("a"); });
  stage->advance_ms(400);  // all due within a few ticks; order by moment, then start
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "late"}));

  log.clear();
  sched().delay(100, "x", [&] { log.push_back("x"); });
  sched().delay(100, "y", [&] { log.push_back("y"); });
  stage->advance_ms(100);
  EXPECT_EQ(log, (std::vector<std::string>{"x", "y"}));
}

TEST_F(SchedulerTest, WorkStartedWhileTimersRunWaitsForTheNextTick) {
  // Both delays are 0 ms, so only the rule that new work waits a tick keeps "inner" out of the
  // first one.
  sched().delay(0, "outer", [&] {
    log.push_back("outer");
    sched().delay(0, "inner", [&] { log.push_back("inner"); });
  });
  stage->tick();
  EXPECT_EQ(log, std::vector<std::string>{"outer"});
  stage->tick();
  EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner"}));
}

// Work due in the same tick that an earlier callback of that tick cancels or
// restarts does not run then; the rest keeps its order.
TEST_F(SchedulerTest, CallbacksOfATickCanCancelOrRestartWorkDueLaterInThatTick) {
  // The ids are captured by reference because "first" is registered before the work it cancels and
  // restarts; it reads them only when it runs, after they have been assigned.
  TaskId later = 0, timer = 0, tween_b = 0;
  sched().delay(10, "first", [&] {
    log.push_back("first");
    sched().cancel(later);
    sched().restart(timer);
  });
  // Due at 20 ms, inside the first tick of about 33 ms, but the restart from "first" counts a new
  // period from the current time. The timer therefore misses this tick and is the one task left at
  // the end.
  timer = sched().repeat(20, "timer", [&] { log.push_back("timer"); });
  later = sched().delay(20, "later", [&] { log.push_back("later"); });
  sched().delay(20, "last", [&] { log.push_back("last"); });
  auto dot = stage->root()->child("dot");
  // Tweens of zero seconds finish in the tick that first runs them. A cancels B before its turn,
  // so x ends on C's 7 and B's 9 is never logged as done.
  sched().tween(dot, 5, 0, 0.0, Ease::Linear, "A", [&] {
    log.push_back("tween A");
    sched().cancel(tween_b);
  });
  tween_b = sched().tween(dot, 9, 0, 0.0, Ease::Linear, "B", [&] { log.push_back("tween B"); });
  sched().tween(dot, 7, 0, 0.0, Ease::Linear, "C", [&] { log.push_back("tween C"); });
  stage->tick();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "last", "tween A", "tween C"}));
  EXPECT_FLOAT_EQ(dot->x(), 7);
  EXPECT_FALSE(sched().pending(later));
  EXPECT_TRUE(sched().pending(timer));
  EXPECT_EQ(sched().task_count(), 1u);
  EXPECT_EQ(sched().tween_count(), 0u);
}

TEST_F(SchedulerTest, RepeatingTimerFiresEachPeriodUntilCancelledAndRestartsFromNow) {
  std::vector<std::int64_t> at;
  TaskId id = sched().repeat(1000, "SCORE", [&] { at.push_back(stage->now_ms()); });
  stage->advance_ms(3000);
  EXPECT_EQ(at, (std::vector<std::int64_t>{1000, 2000, 3000}));
  stage->advance_ms(500);
  // The restart at 3500 ms moves the next firing from 4000 to 4500 ms, so nothing happens by 4400
  // and the fourth firing comes 100 ms later.
  sched().restart(id);
  stage->advance_ms(900);
  EXPECT_EQ(at.size(), 3u);
  stage->advance_ms(100);
  EXPECT_EQ(at.size(), 4u);
  sched().cancel(id);
  stage->advance_ms(3000);
  EXPECT_EQ(at.size(), 4u);
  EXPECT_FALSE(sched().pending(id));
}

TEST_F(SchedulerTest, WorkOfAnEndedOwnerDoesNothing) {
  auto life = std::make_unique<Lifetime>();
  int fired = 0;
  sched().delay(100, "D", [&] { ++fired; }, life->owner());
  sched().repeat(100, "T", [&] { ++fired; }, life->owner());
  auto dot = stage->root()->child("dot");
  sched().tween(dot, 50, 0, 1.0, Ease::Linear, "TW", [&] { ++fired; }, life->owner());
  // Ends the owner while its delay, timer and tween are all still outstanding.
  life.reset();
  stage->advance_ms(2000);
  EXPECT_EQ(fired, 0);
  EXPECT_FLOAT_EQ(dot->x(), 0) << "a dropped owner's tween does not move the clip";

  Lifetime other;
  sched().delay(100, "D2", [&] { ++fired; }, other.owner());
  sched().delay(100, "FREE", [&] { ++fired; });
  // Here the owner is still alive and its work is cancelled explicitly. "FREE" was started without
  // an owner, so it stays and accounts for the single firing.
  sched().cancel_owned_by(other.owner());
  stage->advance_ms(200);
  EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTest, TweenFollowsItsEaseAndCompletesAfterTheFinalValue) {
  auto dot = stage->root()->child("dot");
  dot->set_position(100, 200);
  float x_at_done = -1;
  int done = 0;
  sched().tween(dot, 735, 95, 0.5, Ease::SineIn, "FLY", [&] {
    ++done;
    // Records the position seen inside the callback, which shows that the final value is written
    // before completion is reported.
    x_at_done = dot->x();
  });
  EXPECT_TRUE(sched().tweening(*dot));
  stage->run_ticks(5);  // 1/6 s = a third of the way
  // k is 1 - cos(30 degrees), about 0.134, which puts the clip near (185.07, 185.93) on its way
  // from (100, 200) to (735, 95).
  const double k = 1 - std::cos((1.0 / 3) * M_PI / 2);
  EXPECT_NEAR(dot->x(), 100 + 635 * k, 1e-3);
  EXPECT_NEAR(dot->y(), 200 - 105 * k, 1e-3);
  stage->run_ticks(9);
  EXPECT_EQ(done, 0);
  stage->tick();  // 15 ticks = 0.5 s
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(x_at_done, 735);
  EXPECT_FLOAT_EQ(dot->y(), 95);
  EXPECT_FALSE(sched().tweening(*dot));
  stage->run_ticks(10);
  EXPECT_EQ(done, 1);
}

TEST_F(SchedulerTest, TimersRunBeforeTweensAndTweensBeforeFrameHooks) {
  art::Pack p;
  // Needs two frames so that the clip can enter frame 2 and set off the hook. The stop on frame 1
  // holds it there until play() is called.
  SymbolBuilder(p, "Two", 2).stop_at(1).shape(box(0, 0, 1, 1));
  SymbolBuilder(p, "Root").child("Two", "two");
  p.root = "Root";
  Stage s(p);
  auto two = s.root()->child("two");
  two->bind_frame_hook(2, "HOOK", [&](Clip& c) {
    log.push_back("hook");
    c.stop();
  });
  two->play();
  // The tween is started before the delay yet logs after it, so the order comes from the kind of
  // work and not from the order of starting.
  s.scheduler().tween(two, 5, 5, 0, Ease::Default, "TWEEN", [&] { log.push_back("tween"); });
  s.scheduler().delay(0, "DELAY", [&] { log.push_back("delay"); });
  two->on_tick("TICK", [&](Clip&) { log.push_back("tick"); });
  std::vector<std::string> trace;
  s.set_trace([&](std::int64_t ms, std::string_view kind, std::string_view name) {
    trace.push_back(std::to_string(ms) + " " + std::string(kind) + " " + std::string(name));
  });
  s.tick();
  EXPECT_EQ(log, (std::vector<std::string>{"delay", "tween", "hook", "tick"}));
  // One tick is 33.3 ms and is traced as the whole number 33. The tick handler ran too, as the log
  // shows, but leaves no trace entry.
  EXPECT_EQ(trace, (std::vector<std::string>{"33 delay DELAY", "33 tween TWEEN", "33 hook HOOK"}));
}

}  // namespace
}  // namespace vm
