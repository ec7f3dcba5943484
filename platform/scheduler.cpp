#include "platform/scheduler.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vm {
double ease_value(Ease e, double t) {
  t = std::clamp(t, 0.0, 1.0);
  switch (e) {
    case Ease::Default:
      return 1.0 - (1.0 - t) * (1.0 - t);
    case Ease::SineIn:
      return 1.0 - std::cos(t * std::numbers::pi / 2.0);
    case Ease::Linear:
      break;
  }
  return t;
}

TaskId Scheduler::add_task(int ms, std::int64_t period_us, std::string name, std::function<void()> fn,
                           Owner owner) {
  Task t;
  t.id = next_id_++;
  t.due_us = clock_.now_us() + static_cast<std::int64_t>(std::max(ms, 0)) * 1000;
  t.period_us = period_us;
  t.seq = next_seq_++;
  t.cb = Named<void()>(std::move(name), std::move(fn), std::move(owner));
  tasks_.push_back(std::move(t));
  return tasks_.back().id;
}

TaskId Scheduler::delay(int ms, std::string name, std::function<void()> fn, Owner owner) {
  return add_task(ms, 0, std::move(name), std::move(fn), std::move(owner));
}

TaskId Scheduler::repeat(int ms, std::string name, std::function<void()> fn, Owner owner) {
  // A period shorter than a microsecond would fire without end within one tick.
  const std::int64_t period = std::max<std::int64_t>(static_cast<std::int64_t>(ms) * 1000, 1);
  return add_task(ms, period, std::move(name), std::move(fn), std::move(owner));
}

namespace {
// Binary search for `id` in a list kept in id order; null when not there or gone.
template <class List>
auto* find_by_id(List& list, TaskId id) {
  auto it = std::lower_bound(list.begin(), list.end(), id, [](const auto& w, TaskId v) { return w.id < v; });
  return it != list.end() && it->id == id && !it->gone ? &*it : nullptr;
}
}  // namespace

Scheduler::Task* Scheduler::find_task(TaskId id) { return find_by_id(tasks_, id); }
Scheduler::Tween* Scheduler::find_tween(TaskId id) { return find_by_id(tweens_, id); }

void Scheduler::sweep() {
  std::erase_if(tasks_, [](const Task& t) { return t.gone; });
  std::erase_if(tweens_, [](const Tween& t) { return t.gone; });
}

std::size_t Scheduler::task_count() const {
  return static_cast<std::size_t>(std::count_if(tasks_.begin(), tasks_.end(), [](const Task& t) { return !t.gone; }));
}

std::size_t Scheduler::tween_count() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return !t.gone; }));
}

void Scheduler::restart(TaskId id) {
  Task* t = find_task(id);
  if (t && t->period_us > 0) {
    t->due_us = clock_.now_us() + t->period_us;
    t->seq = next_seq_++;
  }
}

void Scheduler::cancel(TaskId id) {
  if (Task* t = find_task(id)) t->gone = true;
  if (Tween* t = find_tween(id)) t->gone = true;
}

void Scheduler::cancel_owned_by(const Owner& owner) {
  for (Task& t : tasks_)
    if (t.cb.owned && same_owner(t.cb.owner, owner)) t.gone = true;
  for (Tween& t : tweens_)
    if (t.done.owned && same_owner(t.done.owner, owner)) t.gone = true;
}

bool Scheduler::pending(TaskId id) const {
  return find_by_id(tasks_, id) || find_by_id(tweens_, id);
}

void Scheduler::run_due() {
  const std::int64_t now = clock_.now_us();
  // Work started while this phase runs waits for the next tick, and a
  // repeating timer fires at most once per tick. So what runs is known
  // before the first callback: whatever is due now and was started before.
  // A callback can only take work out of that list (cancel it, or restart a
  // timer, which moves it past this tick), never add to it or reorder it.
  const std::uint64_t seq_limit = next_seq_;
  struct Due {
    std::int64_t due_us;
    std::uint64_t seq;
    TaskId id;
  };
  std::vector<Due> due;
  for (const Task& t : tasks_)
    if (!t.gone && t.due_us <= now && t.seq < seq_limit) due.push_back({t.due_us, t.seq, t.id});
  std::sort(due.begin(), due.end(),
            [](const Due& a, const Due& b) { return a.due_us != b.due_us ? a.due_us < b.due_us : a.seq < b.seq; });
  for (const Due& d : due) {
    Task* t = find_task(d.id);
    if (!t || t->seq != d.seq) continue;  // cancelled or restarted by an earlier callback
    if (!t->cb.alive()) {
      t->gone = true;
      continue;
    }
    Named<void()> cb = t->cb;
    if (t->period_us == 0) {
      t->gone = true;
      if (trace_) trace_("delay", cb.name);
    } else {
      t->due_us += t->period_us;
      if (trace_) trace_("timer", cb.name);
    }
    cb.fn();
  }
  sweep();
}

TaskId Scheduler::tween(ClipPtr clip, float to_x, float to_y, double seconds, Ease ease, std::string name,
                        std::function<void()> done, Owner owner) {
  Tween t;
  t.id = next_id_++;
  t.from_x = clip->x();
  t.from_y = clip->y();
  t.to_x = to_x;
  t.to_y = to_y;
  t.clip = std::move(clip);
  t.start_us = clock_.now_us();
  t.duration_us = static_cast<std::int64_t>(std::llround(std::max(seconds, 0.0) * 1e6));
  t.ease = ease;
  t.done = Named<void()>(std::move(name), std::move(done), std::move(owner));
  tweens_.push_back(std::move(t));
  return tweens_.back().id;
}

bool Scheduler::tweening(const Clip& clip) const {
  for (const auto& t : tweens_)
    if (!t.gone && t.clip.get() == &clip) return true;
  return false;
}

void Scheduler::advance_tweens() {
  const std::int64_t now = clock_.now_us();
  // Tweens started by a completion wait for the next tick.
  std::vector<TaskId> ids;
  ids.reserve(tweens_.size());
  for (const auto& t : tweens_)
    if (!t.gone) ids.push_back(t.id);
  for (TaskId id : ids) {
    Tween* it = find_tween(id);
    if (!it) continue;  // cancelled by an earlier completion
    if (it->done.owned && it->done.owner.expired()) {
      it->gone = true;
      continue;
    }
    const double t = it->duration_us <= 0
                         ? 1.0
                         : static_cast<double>(now - it->start_us) / static_cast<double>(it->duration_us);
    const double k = ease_value(it->ease, t);
    const float x = it->from_x + static_cast<float>((it->to_x - it->from_x) * k);
    const float y = it->from_y + static_cast<float>((it->to_y - it->from_y) * k);
    it->clip->set_position(t >= 1.0 ? it->to_x : x, t >= 1.0 ? it->to_y : y);
    if (t >= 1.0) {
      Named<void()> done = it->done;
      it->gone = true;
      if (trace_) trace_("tween", done.name);
      if (done.fn) done.fn();
    }
  }
  sweep();
}

}  // namespace vm
