#include "puzzles/self_closing.hpp"

#include <utility>

namespace vm::puzzles {

SelfClosing::SelfClosing(SelfClosingTable table, DoorContext& ctx) : table_(std::move(table)), ctx_(ctx) {}

void SelfClosing::run(ClipPtr inner, std::function<void()> before) {
  if (!inner) return;
  inner->goto_and_stop(table_.final_label);
  if (ctx_.flag(table_.one_shot_flag)) return;
  ctx_.delay(table_.delay_ms, "Z_" + std::to_string(table_.zoom) + "_CLIP_SELF_CLOSE",
             guard_.wrap([this, inner, before = std::move(before)] { close(inner, before); }));
}

void SelfClosing::close(const ClipPtr& inner, const std::function<void()>& before) {
  if (before) before();
  ctx_.set_flag(table_.one_shot_flag);
  // Closing a zoom shot that the player has already closed would close
  // whatever else is open, or nothing at all.
  if (inner && inner->on_stage()) ctx_.DOWN_SET_FUN();
  if (table_.unlock) ctx_.EnabledFunc();
}

}  // namespace vm::puzzles
