/*
 * Stops a level's clip on its first frame, wires its back button and counts some of the calls it
 * receives.
 */
#include "flow/minimal_level.hpp"

namespace vm::flow {

MinimalLevel::MinimalLevel(ClipPtr level_clip, RootAccess& root) : clip_(std::move(level_clip)), root_(root) {
  if (!clip_) return;
  clip_->goto_and_stop(1);
  if (ClipPtr back = clip_->child("backBtn"))
    back->on(PointerKind::Press, "BACK_FUN", [this](Clip&) { BACK_FUN(); }, life_.owner());
}

void MinimalLevel::BACK_FUN() {
  root_.playSound("Button");
  root_.flags().GAME_STARTED = false;
  // Read before the jump to the select page, so that clear_level gets the level being left
  // whatever the jump changes.
  const int level = root_.LEVEL_NUM();
  root_.go_to_level_select();
  root_.clear_level(level);
}

std::optional<std::string> MinimalLevel::query(const std::string& name, const std::vector<std::string>&) {
  if (name == "saves") return std::to_string(saves_);
  if (name == "final_pages") return std::to_string(final_pages_);
  return std::nullopt;
}

}  // namespace vm::flow
