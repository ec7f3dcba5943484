/*
 * Runs one dial lock from arming to opening. Arming resets the dials and registers the press
 * handler; each press steps a dial and then compares all of them with the solution. The clips'
 * current frames are the only record of the positions, so nothing is checked between presses.
 */
#include "puzzles/dial_lock.hpp"

#include <utility>

#include "puzzles/clip_names.hpp"
#include "puzzles/opening.hpp"

namespace vm::puzzles {

DialLock::DialLock(DialLockTable table, PuzzleContext& ctx) : table_(std::move(table)), ctx_(ctx) {}

// Also the key under which the handler is removed again, so arming and disarming must both use it.
std::string DialLock::press_name() const {
  const std::string n = std::to_string(table_.zoom);
  return table_.form == LevelForm::First ? "NUM_CHANGE_FUN_" + n : "CLICK_Z_" + n + "_CLIP_FUNCTION";
}

std::string DialLock::check_name() const { return "Z_" + std::to_string(table_.zoom) + "_CLIP_Function"; }

bool DialLock::arm(ClipPtr inner) {
  inner_ = std::move(inner);
  opened_ = false;
  if (!inner_) return false;
  if (ctx_.flag(table_.solved_flag)) {
    inner_->goto_and_stop(table_.solved_label);
    return false;
  }
  inner_->goto_and_stop(table_.panel_label);
  if (table_.unlock_on_arm) ctx_.EnabledFunc();
  for (int k = 1; k <= table_.dials; ++k) {
    ClipPtr dial = numbered_child(*inner_, "c", k);
    // A missing dial is skipped here, but check() then fails on it and the lock stays shut.
    if (!dial) continue;
    dial->goto_and_stop(1);
    dial->on(PointerKind::Press, press_name(), guard_.wrap([this](Clip& c) { press(c); }), ctx_.owner());
  }
  return true;
}

void DialLock::press(Clip& dial) {
  if (table_.form == LevelForm::First) {
    step(dial);
  } else {
    // The dial is named by its number; the pressed clip stands in when the
    // panel has no child of that name (a dial placed twice in the art).
    const int k = number_after(dial.name(), "c");
    ClipPtr named = inner_ && k > 0 ? numbered_child(*inner_, "c", k) : nullptr;
    step(named ? *named : dial);
    ctx_.trace(check_name());
  }
  // Later-form dials stay armed after opening; this flag keeps a further press from opening the
  // lock twice.
  if (!opened_ && check()) open();
}

void DialLock::step(Clip& dial) {
  const int frame = dial.current_frame();
  if (table_.counter) {
    dial.goto_and_stop(frame + 1);
    return;
  }
  // With 6 positions, frame 5 goes to 6 and frame 6 back to 1, even if the clip has more frames.
  dial.goto_and_stop(frame >= last_position(dial) ? 1 : frame + 1);
}

int DialLock::last_position(const Clip& dial) const {
  if (table_.form == LevelForm::First && table_.positions > 0) return table_.positions;
  return dial.total_frames();
}

bool DialLock::gate_open() const { return table_.gate_flag == 0 || ctx_.flag(table_.gate_flag); }

bool DialLock::check() {
  if (!inner_) return false;
  for (int k = 1; k <= table_.dials; ++k) {
    ClipPtr dial = numbered_child(*inner_, "c", k);
    const std::size_t i = static_cast<std::size_t>(k - 1);
    if (!dial || i >= table_.solution.size() || dial->current_frame() != table_.solution[i]) return false;
  }
  // Dials set right before the clue is found do not open the lock later by themselves; another
  // press has to trigger the check.
  return gate_open();
}

void DialLock::open() {
  opened_ = true;
  if (table_.form == LevelForm::First) disarm_dials();
  ctx_.DisabledFunc();
  if (table_.form == LevelForm::First && table_.item_used_up > 0) ctx_.OBJECT_SPLICE_FUN(table_.item_used_up);
  play_on_after(ctx_, guard_, delay_ms(), press_name() + "_open", inner_, table_.success_label);
}

void DialLock::disarm_dials() {
  for (int k = 1; k <= table_.dials; ++k)
    if (ClipPtr dial = numbered_child(*inner_, "c", k)) dial->off(PointerKind::Press, press_name());
}

}  // namespace vm::puzzles
