// The inventory panel: pick-ups and their flight, slots, removal, scrolling.
#include <algorithm>
#include <cmath>

#include "engine/clip_find.hpp"
#include "engine/engine.hpp"

namespace vm::engine {

void Engine::OBJECT_INIT_FUN() {
  for (int i = 1; i <= content_.GME_TOTAL; ++i)
    if (ClipPtr md = item_clip(i)) homes_[static_cast<std::size_t>(i)] = {md->x(), md->y()};
}

void Engine::SINGLE_OBJECT_PROC_FUN(ClipPtr clip, const std::vector<int>& items) {
  if (!clip) return;
  for (int i : items) {
    ClipPtr pickup = find_below(*clip, numbered_name("obj", i) + "_0");
    if (!pickup) continue;
    if (state_.held(i)) {
      pickup->set_visible(false);
      continue;
    }
    pickup->set_number("num", i);
    on_press(pickup, "S_CLIP_FUN", &Engine::S_CLIP_FUN);
  }
}

void Engine::S_CLIP_FUN(Clip& pickup) {
  const int i = static_cast<int>(pickup.number("num").value_or(0));
  pickup.set_visible(false);
  if (i <= 0 || state_.held(i)) return;
  state_.set_held(i);
  IN_WIN_OBJ_FUN();
  state_.GME_ARRAY.insert(state_.GME_ARRAY.begin(), i);
  ClipPtr flyer = proxy();
  if (ClipPtr content = panel_content())
    stage_.scheduler().tween(content, content->x(), 0, kTopPageSeconds, Ease::Default, "CONT_MC_TOP", {}, owner_);
  if (!flyer) {
    OBJ_ARRANGE_FUN();
    return;
  }
  flyer->goto_and_stop(i);
  const Point p = level_clip_->stage_transform().inverse().apply(stage_.pointer());
  flyer->set_position(p.x, p.y);
  stage_.scheduler().tween(flyer, kFlightX, kFlightY, kFlightSeconds, Ease::SineIn, "zoomfun1",
                           [this] { zoomfun1(); }, owner_);
}

// Picking up takes no input lock, so the flight's end lifts none: the lock
// may be held meanwhile by a lock's opening or a panel scroll, and lifting
// it would cut their delay short.
void Engine::zoomfun1() {
  if (ClipPtr flyer = proxy()) flyer->set_position(kParkedFlightX, kParkedFlightY);
  OBJ_ARRANGE_FUN();
}

void Engine::OBJ_ARRANGE_FUN() {
  ClipPtr content = panel_content();
  if (!content) return;
  for (std::size_t k = 0; k < state_.GME_ARRAY.size(); ++k) {
    ClipPtr md = item_clip(state_.GME_ARRAY[k]);
    ClipPtr slot = content->child(numbered_name("nn", static_cast<int>(k)));
    if (md && slot) md->set_position(slot->x(), slot->y());
  }
}

void Engine::OBJECT_SPLICE_FUN(int item) {
  auto& order = state_.GME_ARRAY;
  auto it = std::find(order.begin(), order.end(), item);
  if (it == order.end()) return;
  if (ClipPtr md = item_clip(item)) {
    const Point home = homes_[static_cast<std::size_t>(item)];
    md->set_position(home.x, home.y);
  }
  order.erase(it);
  OBJ_ARRANGE_FUN();
  // The window showing this item can no longer be closed by pressing it.
  const int k = window_frame();
  if (k > 0 && content_.GME_IN_WIN_ARR[static_cast<std::size_t>(k)] == item)
    if (ClipPtr close = close_button()) close->set_visible(true);
}

void Engine::OBJECT_PROC_FUN() {
  for (int i = 1; i <= content_.GME_TOTAL; ++i)
    if (state_.held(i) && !state_.in_panel(i)) state_.GME_ARRAY.insert(state_.GME_ARRAY.begin(), i);
  OBJ_ARRANGE_FUN();
}

void Engine::SCROLL_FUN() {
  ClipPtr p = panel();
  if (!p) return;
  on_press(p->child("Up_Arr"), "Up_Arr_FUN", &Engine::Up_Arr_FUN);
  on_press(p->child("Down_Arr"), "Down_Arr_FUN", &Engine::Down_Arr_FUN);
}

namespace {

// The page a scroll starts from: the content's y on a page boundary. It is
// one already, unless a scroll is still under way (the exit dialog's No
// lifts the lock that a scroll holds); stepping from the nearest page keeps
// a second scroll on the pages instead of between them.
float page_y(float y) { return std::round(y / kPageStep) * kPageStep; }

}  // namespace

void Engine::Up_Arr_FUN() {
  ClipPtr content = panel_content();
  if (!content || !(content->y() > kLastPageY)) return;
  scroll_to(*content, std::max(page_y(content->y()) - kPageStep, kLastPageY));
}

void Engine::Down_Arr_FUN() {
  ClipPtr content = panel_content();
  if (!content || !(content->y() < 0)) return;
  scroll_to(*content, std::min(page_y(content->y()) + kPageStep, 0.0f));
}

void Engine::scroll_to(Clip& content, float y) {
  DisabledFunc();
  stage_.scheduler().tween(content.shared_from_this(), content.x(), y, kScrollSeconds, Ease::Default, "CONT_MC_SCROLL",
                           [this] { EnabledFunc(); }, owner_);
}

}  // namespace vm::engine
