// The examine window: its frames, the content scripts, the collect-inside
// rule and the close button.
#include "engine/clip_find.hpp"
#include "engine/engine.hpp"

namespace vm::engine {

int Engine::window_frame() const {
  ClipPtr w = window();
  if (!w) return 0;
  const int k = label_number(w->current_label());
  // The bound is the size of GME_IN_WIN_ARR, so a nonzero result can index that table directly.
  // With 6 entries, frames 1 to 5 count and a 6 becomes 0.
  return k > 0 && k < static_cast<int>(content_.GME_IN_WIN_ARR.size()) ? k : 0;
}

bool Engine::window_item_left_panel() const {
  const int k = window_frame();
  return k > 0 && !state_.in_panel(content_.GME_IN_WIN_ARR[static_cast<std::size_t>(k)]);
}

void Engine::IN_WIN_PAN_FUN() {
  ClipPtr w = window();
  if (!w) return;
  // Each hook captures its own copy of k, so it still knows its frame after the loop has ended.
  for (int k = 1; k < static_cast<int>(content_.GME_IN_WIN_ARR.size()); ++k)
    w->bind_hook(numbered_name("a", k), "IN_WIN_" + std::to_string(k) + "_FUN",
                 [this, k](Clip& c) { IN_WIN_FUN(k, c); }, owner_);
}

void Engine::IN_WIN_FUN(int k, Clip& w) {
  w.goto_and_stop(numbered_name("a", k));
  ClipPtr content = w.child(numbered_name("in_", k));
  const WindowTable& table = windows_[static_cast<std::size_t>(k)];
  // A frame without a script table keeps a default entry, whose frame does not match k, so nothing
  // is bound.
  if (!content || table.frame != k) return;
  const std::string click = table.click_name.empty() ? "Z_in_" + std::to_string(k) + "_CLIP_CLICK" : table.click_name;
  bind_inner(*content, table.content, "IN_WIN_" + std::to_string(k) + "_FUN_", click);
}

void Engine::IN_WIN_OBJ_FUN() {
  const int k = window_frame();
  if (k == 0 || k >= static_cast<int>(content_.GME_IN_WIN_OBJ_ARR.size())) return;
  const CollectRule& rule = content_.GME_IN_WIN_OBJ_ARR[static_cast<std::size_t>(k)];
  // Every entry must be of kind 0 and held. For kinds {0, 0} and refs {4, 7}, holding only 4
  // counts 1 of 2 and the item stays; holding both removes it. An empty rule counts 0 and never
  // removes anything.
  std::size_t count = 0;
  for (std::size_t e = 0; e < rule.kinds.size() && e < rule.refs.size(); ++e)
    if (rule.kinds[e] == 0 && state_.held(rule.refs[e])) ++count;
  if (count != 0 && count == rule.kinds.size()) OBJECT_SPLICE_FUN(content_.GME_IN_WIN_ARR[static_cast<std::size_t>(k)]);
}

void Engine::CLOSE_BTN_FUN() {
  if (ClipPtr close = close_button()) close->set_visible(false);
  if (ClipPtr w = window()) w->goto_and_stop("empty");
}

}  // namespace vm::engine
