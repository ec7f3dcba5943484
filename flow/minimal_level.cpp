#include "flow/minimal_level.hpp"

namespace vm::flow {

MinimalLevel::MinimalLevel(ClipPtr level_clip, RootAccess& root) : clip_(std::move(level_clip)) {
  if (clip_) clip_->goto_and_stop(1);
  (void)root;
}

std::optional<std::string> MinimalLevel::query(const std::string& name, const std::vector<std::string>&) {
  if (name == "saves") return std::to_string(saves_);
  if (name == "final_pages") return std::to_string(final_pages_);
  return std::nullopt;
}

}  // namespace vm::flow
