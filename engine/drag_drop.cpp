// Item use: press on a panel item, the drag of the proxy, the release and
// the check of the item's use record against the place it was dropped.
#include "engine/clip_find.hpp"
#include "engine/engine.hpp"

namespace vm::engine {

namespace {

const UseRecord kNoUse{};

}  // namespace

void Engine::OBJECT_DRAG_FUN() {
  for (int i = 1; i <= content_.GME_TOTAL; ++i) {
    ClipPtr md = item_clip(i);
    if (!md) continue;
    md->set_number("num", i);
    md->on(PointerKind::Down, "PAN_DOWN_FUN", [this](Clip& c) { PAN_DOWN_FUN(c); }, owner_);
  }
}

void Engine::disarm_panel() {
  if (pan_pressed_) {
    pan_pressed_ = false;
    end_drag();
  }
  for (int i = 1; i <= content_.GME_TOTAL; ++i)
    if (ClipPtr md = item_clip(i)) md->off(PointerKind::Down, "PAN_DOWN_FUN");
}

void Engine::PAN_DOWN_FUN(Clip& md) {
  // One pointer drags one item: a down that arrives while a drag is under
  // way (its release was lost) would hide a second item and leave the first
  // hidden for good, so the first drag goes on and the next release ends it.
  if (pan_pressed_) return;
  drag_clip_ = md.shared_from_this();
  const int i = static_cast<int>(md.number("num").value_or(0));
  const bool home_open = root_.flags().HOME_PRESSED;
  const int shown = window_frame();
  for (std::size_t k = 1; k < content_.GME_IN_WIN_ARR.size(); ++k) {
    if (content_.GME_IN_WIN_ARR[k] != i || home_open) continue;
    if (shown != 0 && shown != static_cast<int>(k)) continue;
    if (ClipPtr w = window()) w->goto_and_stop(static_cast<int>(k));
    if (ClipPtr close = close_button()) close->set_visible(true);
    return;
  }
  const UseRecord& use = i > 0 && i < static_cast<int>(content_.OBJECT_PROC_ARR.size())
                             ? content_.OBJECT_PROC_ARR[static_cast<std::size_t>(i)]
                             : kNoUse;
  if (use.form == UseForm::None || home_open) return;
  ClipPtr flyer = proxy();
  if (!flyer) return;
  pan_pressed_ = true;
  flyer->goto_and_stop(i);
  const Point p = level_clip_->stage_transform().inverse().apply(stage_.pointer());
  flyer->set_position(p.x, p.y);
  md.set_visible(false);
  level_clip_->on_tick("PAN_ENTER_FUN", [this](Clip&) { PAN_ENTER_FUN(); }, owner_);
  level_clip_->on(PointerKind::Up, "PAN_UP_FUN", [this](Clip&) { PAN_UP_FUN(); }, owner_);
}

void Engine::PAN_ENTER_FUN() {
  if (!pan_pressed_) return;
  // A release the level never heard of (the input lock was on, or nothing
  // lay under the pointer) ends the drag here rather than leaving the item
  // hidden under a proxy that follows no finger.
  if (!stage_.pointer_down()) {
    pan_pressed_ = false;
    end_drag();
    return;
  }
  ClipPtr flyer = proxy();
  if (!flyer) return;
  const Point p = level_clip_->stage_transform().inverse().apply(stage_.pointer());
  const float x = flyer->x() + kFollow * (p.x - flyer->x());
  const float y = flyer->y() + kFollow * (p.y - flyer->y());
  flyer->set_position(x, y);
  if (x >= 800 || x <= 0 || y >= 480 || y <= 0) {
    pan_pressed_ = false;
    park_proxy(kParkedDragX, kParkedDragY);
    if (drag_clip_) drag_clip_->set_visible(true);
  }
}

void Engine::PAN_UP_FUN() {
  const bool dragging = pan_pressed_;
  pan_pressed_ = false;
  if (dragging && drag_clip_) {
    const int i = static_cast<int>(drag_clip_->number("num").value_or(0));
    const UseRecord& use = content_.OBJECT_PROC_ARR[static_cast<std::size_t>(i)];
    if (use.form == UseForm::Window)
      IW_HIT_FUN(use);
    else
      MC_HIT_FUN(use);
  }
  end_drag();
}

void Engine::end_drag() {
  park_proxy(kParkedDragX, kParkedDragY);
  level_clip_->off_tick("PAN_ENTER_FUN");
  level_clip_->off(PointerKind::Up, "PAN_UP_FUN");
  // Whatever became of the drag, the item must not stay hidden in its slot
  // unless a use with several targets keeps it so.
  if (drag_clip_ && !drag_clip_->visible() && !keep_hidden_) drag_clip_->set_visible(true);
  keep_hidden_ = false;
}

void Engine::park_proxy(float x, float y) {
  if (ClipPtr flyer = proxy()) {
    flyer->goto_and_stop(1);
    flyer->set_position(x, y);
  }
}

bool Engine::MC_HIT_FUN(const UseRecord& use) {
  for (const UseTarget& t : use.targets) {
    if (use.form == UseForm::Zoom && zoom_target_fits(t)) {
      ClipPtr inner = gme_clip_->child(numbered_name("m", t.place) + "_1");
      use_succeeds(use, t, inner);
      return true;
    }
    if (use.form == UseForm::Room && room_target_fits(t)) {
      ClipPtr room = level_clip_->child(numbered_name("Clip", t.frame - 1));
      use_succeeds(use, t, room->child(numbered_name("m", t.place)));
      return true;
    }
  }
  if (drag_clip_) drag_clip_->set_visible(true);
  return false;
}

bool Engine::IW_HIT_FUN(const UseRecord& use) {
  for (const UseTarget& t : use.targets) {
    if (window_target_fits(t)) {
      use_succeeds(use, t, window()->child(numbered_name("in_", t.place)));
      return true;
    }
  }
  if (drag_clip_) drag_clip_->set_visible(true);
  return false;
}

namespace {

bool waits_and_is_hit(const ClipPtr& target, const std::string& label, const Clip& flyer) {
  if (!target || target->current_label() != label) return false;
  ClipPtr area = find_below(*target, "hitMc");
  return area && flyer.hit_test(*area);
}

}  // namespace

bool Engine::zoom_target_fits(const UseTarget& t) const {
  ClipPtr flyer = proxy();
  if (!flyer || state_.GME_TOPCOUNT != t.place || !gme_clip_ || gme_clip_->current_frame() != 2) return false;
  if (window_frame() != 0 || state_.flag(t.flag)) return false;
  return waits_and_is_hit(gme_clip_->child(numbered_name("m", t.place) + "_1"), t.label, *flyer);
}

bool Engine::room_target_fits(const UseTarget& t) const {
  ClipPtr flyer = proxy();
  if (!flyer || state_.GME_TOPCOUNT != 0 || level_clip_->current_frame() != t.frame) return false;
  if (window_frame() != 0 || state_.flag(t.flag)) return false;
  ClipPtr room = level_clip_->child(numbered_name("Clip", t.frame - 1));
  return room && waits_and_is_hit(room->child(numbered_name("m", t.place)), t.label, *flyer);
}

bool Engine::window_target_fits(const UseTarget& t) const {
  ClipPtr flyer = proxy();
  ClipPtr w = window();
  if (!flyer || !w || window_frame() == 0 || window_frame() != t.place || state_.flag(t.flag)) return false;
  return waits_and_is_hit(w->child(numbered_name("in_", t.place)), t.label, *flyer);
}

void Engine::use_succeeds(const UseRecord& use, const UseTarget& t, const ClipPtr& target) {
  state_.set_flag(t.flag);
  DisabledFunc();
  if (target) target->goto_and_play(target->current_frame() + 1);
  if (use.targets.size() == 1) {
    if (drag_clip_) drag_clip_->set_visible(true);
    OBJECT_SPLICE_FUN(static_cast<int>(drag_clip_ ? drag_clip_->number("num").value_or(0) : 0));
  } else {
    keep_hidden_ = true;
  }
}

}  // namespace vm::engine
