/*
 * Owns the root clip and drives it one tick at a time. queue_pointer() only stores events; tick()
 * moves the clock on, dispatches what is queued, runs due scheduler work and tweens, and then the
 * root's frame and tick phases. Clips made here share one ClipContext, which carries the pack, the
 * tick number and the trace and warn functions.
 */
#include "platform/stage.hpp"

#include <stdexcept>

namespace vm {

Stage::Stage(const art::Pack& pack, const std::string& root_symbol)
    : pack_(pack), ctx_(std::make_shared<ClipContext>()), scheduler_(clock_) {
  ctx_->pack = &pack_;
  const std::string& name = root_symbol.empty() ? pack_.root : root_symbol;
  const art::Symbol* sym = pack_.find(name);
  if (!sym) throw std::invalid_argument("the art pack has no symbol '" + name + "' for the stage");
  root_ = Clip::create(ctx_, *sym);
  root_->mark_as_stage_root(true);
}

Stage::~Stage() {
  // Clips held elsewhere may outlive the stage; they must not call into it.
  ctx_->trace = nullptr;
  ctx_->warn = nullptr;
  root_->mark_as_stage_root(false);
}

ClipPtr Stage::make_clip(const std::string& symbol) const {
  const art::Symbol* sym = pack_.find(symbol);
  return sym ? Clip::create(ctx_, *sym) : nullptr;
}

void Stage::queue_pointer(PointerAction action, Point pos) { queue_.push_back({action, pos}); }

Clip* Stage::hit(Point p) const { return root_->topmost_at(p); }

void Stage::tick() {
  clock_.advance_tick();
  ctx_->tick = clock_.ticks();

  while (!queue_.empty()) {
    const PointerEvent ev = queue_.front();
    // The event is copied and removed before it is dispatched, so a handler may queue more; those
    // are handled in this same tick.
    queue_.pop_front();
    dispatch(ev);
  }

  scheduler_.run_due();
  scheduler_.advance_tweens();

  const std::int64_t now = clock_.ticks();
  ClipPtr root = root_;
  root->run_frame_phase(now);
  root->run_tick_phase(now);
}

void Stage::run_ticks(int n) {
  for (int i = 0; i < n; ++i) tick();
}

void Stage::advance_ms(std::int64_t ms) {
  // Only whole ticks run, so the clock may end past the target; zero or negative ms runs none.
  const std::int64_t target = clock_.now_us() + ms * 1000;
  while (clock_.now_us() < target) tick();
}

void Stage::dispatch(const PointerEvent& ev) {
  pointer_ = ev.pos;
  if (ev.action == PointerAction::Move) return;
  const bool down = ev.action == PointerAction::Down;
  pointer_is_down_ = down;
  if (!input_enabled_) {
    // Forgetting the pressed clip keeps a down from before input was disabled from becoming a
    // press later.
    down_target_.reset();
    return;
  }
  Clip* target = hit(ev.pos);
  if (down) {
    // Held weakly, so a clip released between down and up is not kept alive, and no press follows.
    down_target_ = target ? target->weak_from_this() : std::weak_ptr<Clip>();
    bubble(target, PointerKind::Down);
    return;
  }
  ClipPtr pressed = down_target_.lock();
  down_target_.reset();
  // Up handlers may take the clip off the stage or disable input, hence the checks that follow.
  // When target matches, pressed keeps it alive through them.
  bubble(target, PointerKind::Up);
  // A press is a down and an up on the same clip, as a tap on a button.
  if (target && pressed.get() == target && target->on_stage() && input_enabled_)
    bubble(target, PointerKind::Press);
}

void Stage::bubble(Clip* target, PointerKind kind) {
  if (!target) return;
  // The path is fixed, with owning pointers, before anything fires, so a handler may detach or
  // drop clips without upsetting the walk.
  std::vector<ClipPtr> chain;
  for (Clip* c = target; c; c = c->parent()) chain.push_back(c->shared_from_this());
  for (const auto& c : chain) c->fire(kind);
}

void Stage::set_trace(TraceFn fn) {
  trace_ = std::move(fn);
  if (!trace_) {
    ctx_->trace = nullptr;
    scheduler_.set_trace(nullptr);
    return;
  }
  auto forward = [this](std::string_view kind, std::string_view name) {
    if (trace_) trace_(clock_.now_ms(), kind, name);
  };
  ctx_->trace = forward;
  scheduler_.set_trace(forward);
}

void Stage::set_warn(std::function<void(const std::string&)> fn) { ctx_->warn = std::move(fn); }

}  // namespace vm
