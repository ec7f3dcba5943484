#pragma once
// The stage: the root clip, the clock and scheduler, pointer input and the
// one input lock, and the fixed logic tick.
//
// Order of work inside one tick:
//   1. the clock moves on by one tick;
//   2. queued pointer events, in arrival order (skipped while input is locked);
//   3. delays and timers that have fallen due, in due order, ties by start order;
//   4. tweens, in start order (completions run as each ends);
//   5. the frame phase: every clip on stage, parent before children and bottom
//      to top, advances if playing and then runs an entry hook bound on its
//      shown frame at the last tick; clips created during this phase wait for
//      the next tick;
//   6. per-tick handlers, in the same display order.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/art.hpp"
#include "platform/clip.hpp"
#include "platform/geometry.hpp"
#include "platform/scheduler.hpp"

namespace vm {

enum class PointerAction { Down, Move, Up };

struct PointerEvent {
  PointerAction action;
  Point pos;  // stage units
};

class Stage {
 public:
  // Builds the root clip from the pack's root symbol (or `root_symbol`).
  explicit Stage(const art::Pack& pack, const std::string& root_symbol = {});
  ~Stage();

  const art::Pack& pack() const { return pack_; }
  ClipPtr root() const { return root_; }
  std::shared_ptr<ClipContext> context() const { return ctx_; }
  Scheduler& scheduler() { return scheduler_; }
  const VirtualClock& clock() const { return clock_; }
  std::int64_t now_ms() const { return clock_.now_ms(); }

  // A clip of any symbol of the pack, off stage (null when there is no such symbol).
  ClipPtr make_clip(const std::string& symbol) const;

  // ---- input
  void queue_pointer(PointerAction action, Point pos);
  // The input lock: a plain switch, the last call wins.
  void set_input_enabled(bool enabled) { input_enabled_ = enabled; }
  bool input_enabled() const { return input_enabled_; }
  Point pointer() const { return pointer_; }
  bool pointer_down() const { return pointer_is_down_; }
  // Topmost visible clip whose drawn shapes cover the point.
  Clip* hit(Point p) const;

  // ---- time
  void tick();
  void run_ticks(int n);
  // Ticks until the clock has moved on by at least `ms`.
  void advance_ms(std::int64_t ms);

  // ---- diagnostics
  using TraceFn = std::function<void(std::int64_t now_ms, std::string_view kind, std::string_view name)>;
  void set_trace(TraceFn fn);
  void set_warn(std::function<void(const std::string&)> fn);

 private:
  void dispatch(const PointerEvent& ev);
  void bubble(Clip* target, PointerKind kind);

  const art::Pack& pack_;
  std::shared_ptr<ClipContext> ctx_;
  VirtualClock clock_;
  Scheduler scheduler_;
  ClipPtr root_;
  std::deque<PointerEvent> queue_;
  bool input_enabled_ = true;
  Point pointer_{};
  bool pointer_is_down_ = false;
  std::weak_ptr<Clip> down_target_;
  TraceFn trace_;
};

}  // namespace vm
