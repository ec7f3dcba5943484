#pragma once
// Virtual time: one-shot delays, repeating timers and tweens.
//
// Time only moves when the stage ticks (30 ticks a second). Tick n ends at
// n * 1000000 / 30 microseconds, so tests of "1000 ms later" are exact.
// Within the timer phase of a tick, everything that has fallen due runs in
// due order; things due at the same moment run in the order they were started.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/callback.hpp"
#include "platform/clip.hpp"

namespace vm {

constexpr int kTicksPerSecond = 30;

class VirtualClock {
 public:
  std::int64_t now_us() const { return now_us_; }
  std::int64_t now_ms() const { return now_us_ / 1000; }
  std::int64_t ticks() const { return ticks_; }
  void advance_tick() {
    ++ticks_;
    now_us_ = ticks_ * 1000000 / kTicksPerSecond;
  }

 private:
  std::int64_t ticks_ = 0;
  std::int64_t now_us_ = 0;
};

enum class Ease {
  Default,  // quadratic ease-out: 1 - (1 - t)^2
  SineIn,   // 1 - cos(t * pi / 2)
  Linear,
};
double ease_value(Ease e, double t);

using TaskId = std::uint64_t;

class Scheduler {
 public:
  explicit Scheduler(const VirtualClock& clock) : clock_(clock) {}

  // Runs `fn` once, `ms` milliseconds from now.
  TaskId delay(int ms, std::string name, std::function<void()> fn, Owner owner = {});
  // Runs `fn` every `ms` milliseconds from now until cancelled.
  TaskId repeat(int ms, std::string name, std::function<void()> fn, Owner owner = {});
  // Starts a repeating timer's period again from now.
  void restart(TaskId id);
  void cancel(TaskId id);
  // Drops every delay, timer and tween of this owner.
  void cancel_owned_by(const Owner& owner);
  bool pending(TaskId id) const;

  // Moves `clip` to (x, y) over `seconds`; `done` runs once at the end.
  TaskId tween(ClipPtr clip, float to_x, float to_y, double seconds, Ease ease,
               std::string name = "tween", std::function<void()> done = {}, Owner owner = {});
  bool tweening(const Clip& clip) const;

  // Tick phases, called by the stage in this order.
  void run_due();
  void advance_tweens();

  std::size_t task_count() const;
  std::size_t tween_count() const;
  void set_trace(std::function<void(std::string_view kind, std::string_view name)> t) {
    trace_ = std::move(t);
  }

 private:
  // Both lists are kept in id order (ids only grow and new work is appended),
  // so work is found by binary search. Work that ends during a phase is only
  // marked `gone` and swept out once the phase is over, so a phase costs
  // time in proportion to the work it runs.
  struct Task {
    TaskId id;
    std::int64_t due_us;
    std::int64_t period_us;  // 0 for a one-shot delay
    std::uint64_t seq;       // start order, for ties
    Named<void()> cb;
    bool gone = false;
  };
  struct Tween {
    TaskId id;
    ClipPtr clip;
    float from_x, from_y, to_x, to_y;
    std::int64_t start_us, duration_us;
    Ease ease;
    Named<void()> done;
    bool gone = false;
  };
  TaskId add_task(int ms, std::int64_t period_us, std::string name, std::function<void()> fn,
                  Owner owner);
  Task* find_task(TaskId id);
  Tween* find_tween(TaskId id);
  void sweep();

  const VirtualClock& clock_;
  std::vector<Task> tasks_;
  std::vector<Tween> tweens_;
  TaskId next_id_ = 1;
  std::uint64_t next_seq_ = 1;
  std::function<void(std::string_view, std::string_view)> trace_;
};

}  // namespace vm
