/*
 * Runs a lock of two dials that turn one frame per press. arm() either sends the clip to its
 * solved label or resets the dials and indicators and attaches the handler. press() turns a dial
 * and hands over to check(), which retires the first dial and opens the lock when the gate flag
 * and the frames allow it. The solved flag is only read here, not set.
 */
#include "puzzles/two_stage_lock.hpp"

#include <utility>

#include "puzzles/clip_names.hpp"
#include "puzzles/opening.hpp"

namespace vm::puzzles {

TwoStageLock::TwoStageLock(TwoStageLockTable table, PuzzleContext& ctx) : table_(std::move(table)), ctx_(ctx) {}

std::string TwoStageLock::press_name() const { return "CLICK_Z_" + std::to_string(table_.zoom) + "_CLIP_FUNCTION"; }

std::string TwoStageLock::check_name() const { return "Z_" + std::to_string(table_.zoom) + "_CLIP_Function"; }

bool TwoStageLock::arm(ClipPtr inner) {
  inner_ = std::move(inner);
  opened_ = false;
  if (!inner_) return false;
  if (ctx_.flag(table_.solved_flag)) {
    inner_->goto_and_stop(table_.solved_label);
    return false;
  }
  inner_->goto_and_stop(table_.panel_label);
  for (const std::string& name : {table_.first_indicator, table_.second_indicator})
    if (ClipPtr indicator = inner_->child(name)) indicator->goto_and_stop(2);
  for (int k = 1; k <= 2; ++k) {
    ClipPtr dial = numbered_child(*inner_, "c", k);
    if (!dial) continue;
    dial->goto_and_stop(1);
    dial->set_visible(true);
    dial->on(PointerKind::Press, press_name(), guard_.wrap([this](Clip& c) { press(c); }), ctx_.owner());
  }
  return true;
}

void TwoStageLock::press(Clip& dial) {
  const int k = number_after(dial.name(), "c");
  ClipPtr named = inner_ && k > 0 ? numbered_child(*inner_, "c", k) : nullptr;
  Clip& target = named ? *named : dial;
  const int frame = target.current_frame();
  // A dial wraps after its last frame: with five frames, 4 goes to 5 and 5 goes to 1.
  target.goto_and_stop(frame >= target.total_frames() ? 1 : frame + 1);
  check();
}

void TwoStageLock::check() {
  ctx_.trace(check_name());
  if (!inner_ || opened_) return;
  const bool gate = ctx_.flag(table_.gate_flag);
  if (gate && on_frame("c1", table_.first_target)) fix_first_dial();
  // The hidden c1 keeps its frame, so this test still holds for it when c2 is turned on later
  // presses.
  if (gate && on_frame("c1", table_.first_target) && on_frame("c2", table_.second_target)) open();
}

bool TwoStageLock::on_frame(const std::string& name, int frame) const {
  ClipPtr dial = inner_->child(name);
  return dial && dial->current_frame() == frame;
}

void TwoStageLock::fix_first_dial() {
  if (ClipPtr indicator = inner_->child(table_.first_indicator)) indicator->goto_and_stop(1);
  // Needs no null test, because check() comes here only after on_frame() has found c1.
  ClipPtr dial = inner_->child("c1");
  dial->set_visible(false);
  dial->off(PointerKind::Press, press_name());
}

void TwoStageLock::open() {
  // Set before the delay starts, so a further check() during the wait returns early and cannot
  // open the lock twice.
  opened_ = true;
  ctx_.DisabledFunc();
  play_on_after(ctx_, guard_, table_.delay_ms, press_name() + "_open", inner_, table_.success_label);
}

}  // namespace vm::puzzles
