// The zone-script pattern: binding a zone's hooks and running them from its table.
#include "engine/clip_find.hpp"
#include "engine/engine.hpp"

namespace vm::engine {

namespace {

std::string zone_name(int n, const std::string& rest) { return "Z_" + std::to_string(n) + "_" + rest; }

}  // namespace

// A slot whose own zoom number differs from its index counts as no zone, so a default-filled slot
// 5, with zoom 0, gives null.
const ZoneTable* Engine::zone(int n) const {
  if (n <= 0 || n >= static_cast<int>(zones_.size())) return nullptr;
  const ZoneTable& z = zones_[static_cast<std::size_t>(n)];
  return z.zoom == n ? &z : nullptr;
}

void Engine::Z_FUN(int n, const ClipPtr& room) {
  const ZoneTable* z = zone(n);
  if (!z || !room) return;
  trace(zone_name(n, "FUN"));
  ClipPtr m = room->child(numbered_name("m", n));
  // Stored even when null, so that a clip from an earlier room entry is not kept. The vector must
  // already have a slot for n.
  zone_clips_[static_cast<std::size_t>(n)] = m;
  if (m) bind_zone_hooks(*z, *m);
}

void Engine::bind_zone_hooks(const ZoneTable& z, Clip& m) {
  const int n = z.zoom;
  // A room target has no closed, open or done state; its inner hooks go straight on the outer
  // clip.
  if (z.room_target) {
    bind_inner(m, z.inner, zone_name(n, "CLIP_FUN_"), zone_name(n, "CLIP_CLICK"));
    return;
  }
  // The hooks capture the zone number and look the table up again when they run, so zone(n) must
  // still find it then.
  m.bind_hook(kZoomClosed, zone_name(n, "CLIP_FUN_1"), [this, n](Clip& c) { closed_hook(*zone(n), c); }, owner_);
  m.bind_hook(kZoomOpen, zone_name(n, "CLIP_FUN_2"), [this, n](Clip& c) { open_hook(*zone(n), c); }, owner_);
  if (z.done)
    m.bind_hook(kZoomDone, zone_name(n, "CLIP_FUN_3"), [this, n](Clip& c) { done_hook(*zone(n), c); }, owner_);
}

namespace {

bool holds(const LevelState& s, const Ref& r) {
  return r.kind == Ref::Kind::Item ? s.held(r.number) : s.flag(r.number);
}

// The result points into the given list and is valid only as long as that list is unchanged.
const ClosedChoice* first_holding(const LevelState& s, const std::vector<ClosedChoice>& choices) {
  for (const ClosedChoice& c : choices)
    if (holds(s, c.when)) return &c;
  return nullptr;
}

void hide_if_held(const LevelState& s, Clip& where, int item) {
  if (item <= 0 || !s.held(item)) return;
  if (ClipPtr pic = find_below(where, numbered_name("obj", item) + "_0")) pic->set_visible(false);
}

}  // namespace

// With a choice of flag 12 and label "a3", and flag 12 set, RoomPicture leaves the outer clip on
// "a1" and moves its picture to "a3", while ZoomFrame moves the outer clip itself to "a3".
void Engine::closed_hook(const ZoneTable& z, Clip& m) {
  const ClosedChoice* choice = first_holding(state_, z.closed.choices);
  switch (z.closed.form) {
    case ClosedForm::RoomPicture: {
      m.goto_and_stop(kZoomClosed);
      ClipPtr pic = m.child(numbered_name("m", z.zoom) + "_2");
      // This leaves only the switch, so the closing step below still runs without a picture.
      if (!pic) break;
      pic->goto_and_stop(choice ? choice->label : std::string("a1"));
      if (choice) hide_if_held(state_, *pic, choice->hide_item);
      break;
    }
    case ClosedForm::ZoomFrame:
      m.goto_and_stop(choice ? choice->label : std::string(kZoomClosed));
      break;
    case ClosedForm::StopOnly:
      m.goto_and_stop(kZoomClosed);
      break;
  }
  if (z.closed.then) z.closed.then(*this, m);
}

void Engine::open_hook(const ZoneTable& z, Clip& m) {
  m.goto_and_stop(kZoomOpen);
  // Looked up after the jump, because the inner clip belongs to the open label.
  if (ClipPtr inner = m.child(numbered_name("m", z.zoom) + "_1"))
    bind_inner(*inner, z.inner, zone_name(z.zoom, "CLIP_SUB_FUN_"), zone_name(z.zoom, "CLIP_CLICK"));
  if (z.on_open) z.on_open(*this, m);
}

void Engine::done_hook(const ZoneTable& z, Clip& m) {
  m.goto_and_stop(kZoomDone);
  if (!z.done) return;
  hide_if_held(state_, m, z.done->hide_item);
  if (z.done->then) z.done->then(*this, m);
}

void Engine::bind_inner(Clip& clip, const std::vector<InnerHook>& hooks, const std::string& prefix,
                        const std::string& click_name) {
  for (const InnerHook& h : hooks) {
    const int k = label_number(h.label);
    // For zone 5, label "a3" gives Z_5_CLIP_SUB_FUN_3; a label that yields no positive number is
    // appended whole.
    const std::string name = k > 0 ? prefix + std::to_string(k) : prefix + h.label;
    // The hook keeps a reference to its table entry, so the list must neither move nor be freed
    // while the hook is bound.
    clip.bind_hook(h.label, name, [this, &h, click_name](Clip& c) { run_inner(c, h, click_name); }, owner_);
  }
}

void Engine::run_inner(Clip& clip, const InnerHook& h, const std::string& click_name) {
  for (const auto& [ref, label] : h.skip) {
    if (holds(state_, ref)) {
      clip.goto_and_stop(label);
      return;
    }
  }
  // A label that plays on must not be stopped here, or the clip would never reach its next waiting
  // label.
  if (!h.plays_on) clip.goto_and_stop(h.label);
  if (h.set_flag > 0) state_.set_flag(h.set_flag);
  if (h.lock == Lock::On) DisabledFunc();
  if (h.lock == Lock::Off) EnabledFunc();
  if (h.end_subzoom) end_subzoom();
  if (h.splice_item > 0) OBJECT_SPLICE_FUN(h.splice_item);
  if (!h.pickups.empty()) SINGLE_OBJECT_PROC_FUN(clip.shared_from_this(), h.pickups);
  if (h.click != Click::None) {
    if (ClipPtr spot = clip.child("clickmc")) {
      // The handler sits on a child of this clip, so a strong handle would make the two keep each
      // other alive. A press after the clip is gone does nothing.
      std::weak_ptr<Clip> weak = clip.weak_from_this();
      spot->on(PointerKind::Press, click_name,
               [this, &h, weak, click_name](Clip&) {
                 if (ClipPtr c = weak.lock()) press_spot(*c, h, click_name);
               },
               owner_);
    }
  }
  if (h.then) h.then(*this, clip);
}

void Engine::press_spot(Clip& clip, const InnerHook& h, const std::string& click_name) {
  // Taken off first, so that one arming answers one press; the spot answers again once a hook arms
  // it.
  if (ClipPtr spot = clip.child("clickmc")) spot->off(PointerKind::Press, click_name);
  // Set before the jump, so that hooks run by the jump already see the flag.
  if (h.click_flag > 0) state_.set_flag(h.click_flag);
  switch (h.click) {
    case Click::PlayOn:
      clip.goto_and_play(h.click_label);
      break;
    case Click::SubZoom:
      // Opened before the jump, so that a hook on the target label finds the sub-zoom in place and
      // can end it.
      open_subzoom(clip.shared_from_this());
      clip.goto_and_stop(h.click_label);
      break;
    case Click::Step:
    case Click::None:
      break;
  }
  // Runs after the jump, so the step finds the clip already on its new label.
  if (h.on_click) h.on_click(*this, clip);
}

}  // namespace vm::engine
