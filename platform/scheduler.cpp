#include "platform/scheduler.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_set>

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

void Scheduler::restart(TaskId id) {
  for (auto& t : tasks_) {
    if (t.id == id && t.period_us > 0) {
      t.due_us = clock_.now_us() + t.period_us;
      t.seq = next_seq_++;
    }
  }
}

void Scheduler::cancel(TaskId id) {
  std::erase_if(tasks_, [id](const Task& t) { return t.id == id; });
  std::erase_if(tweens_, [id](const Tween& t) { return t.id == id; });
}

void Scheduler::cancel_owned_by(const Owner& owner) {
  std::erase_if(tasks_, [&](const Task& t) { return t.cb.owned && same_owner(t.cb.owner, owner); });
  std::erase_if(tweens_, [&](const Tween& t) { return t.done.owned && same_owner(t.done.owner, owner); });
}

bool Scheduler::pending(TaskId id) const {
  for (const auto& t : tasks_)
    if (t.id == id) return true;
  for (const auto& t : tweens_)
    if (t.id == id) return true;
  return false;
}

void Scheduler::run_due() {
  const std::int64_t now = clock_.now_us();
  // Work started while this phase runs waits for the next tick, and a
  // repeating timer fires at most once per tick.
  const std::uint64_t seq_limit = next_seq_;
  std::unordered_set<TaskId> fired;
  for (;;) {
    auto best = tasks_.end();
    for (auto it = tasks_.begin(); it != tasks_.end(); ++it) {
      if (it->due_us > now || it->seq >= seq_limit || fired.count(it->id)) continue;
      if (best == tasks_.end() || it->due_us < best->due_us ||
          (it->due_us == best->due_us && it->seq < best->seq))
        best = it;
    }
    if (best == tasks_.end()) break;
    if (!best->cb.alive()) {
      tasks_.erase(best);
      continue;
    }
    Named<void()> cb = best->cb;
    if (best->period_us == 0) {
      tasks_.erase(best);
      if (trace_) trace_("delay", cb.name);
    } else {
      best->due_us += best->period_us;
      fired.insert(best->id);
      if (trace_) trace_("timer", cb.name);
    }
    cb.fn();
  }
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
    if (t.clip.get() == &clip) return true;
  return false;
}

void Scheduler::advance_tweens() {
  const std::int64_t now = clock_.now_us();
  std::vector<TaskId> ids;
  ids.reserve(tweens_.size());
  for (const auto& t : tweens_) ids.push_back(t.id);
  for (TaskId id : ids) {
    auto it = std::find_if(tweens_.begin(), tweens_.end(), [id](const Tween& t) { return t.id == id; });
    if (it == tweens_.end()) continue;  // cancelled by an earlier completion
    if (it->done.owned && it->done.owner.expired()) {
      tweens_.erase(it);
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
      tweens_.erase(it);
      if (trace_) trace_("tween", done.name);
      if (done.fn) done.fn();
    }
  }
}

bool Scheduler::idle() const {
  return tweens_.empty() && std::none_of(tasks_.begin(), tasks_.end(), [](const Task& t) { return t.period_us == 0; });
}

}  // namespace vm
