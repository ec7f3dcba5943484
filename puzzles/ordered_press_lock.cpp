/*
 * Judges presses against a fixed order using two counters, one for all presses and one for right
 * ones. They stay equal only while every press was right, so a gap between them marks the visit as
 * spoilt, and only arm() closes it. Each press locks input and schedules release(), which unlocks
 * it and shows the result.
 */
#include "puzzles/ordered_press_lock.hpp"

#include <utility>

#include "puzzles/clip_names.hpp"
#include "puzzles/opening.hpp"

namespace vm::puzzles {

namespace {
constexpr const char* kNumber = "num";
}

OrderedPressLock::OrderedPressLock(OrderedPressTable table, PuzzleContext& ctx)
    : table_(std::move(table)), ctx_(ctx) {}

std::string OrderedPressLock::press_name() const { return numbered("Z", table_.zoom) + "_ORDER_CLICK"; }

std::string OrderedPressLock::release_name() const {
  return table_.release_name.empty() ? numbered("Z", table_.zoom) + "_checkFun3" : table_.release_name;
}

bool OrderedPressLock::arm(ClipPtr inner) {
  inner_ = std::move(inner);
  opened_ = false;
  click_count_ = 0;
  order_count_ = 0;
  if (!inner_) return false;
  if (ctx_.flag(table_.solved_flag)) {
    inner_->goto_and_stop(table_.solved_label);
    return false;
  }
  inner_->goto_and_stop(table_.panel_label);
  for (int k = 1; k <= table_.buttons; ++k) {
    ClipPtr button = numbered_child(*inner_, "c", k);
    if (!button) continue;
    button->goto_and_stop(1);
    button->set_glow(std::nullopt);
    // Stores the button's number on the clip, where press() reads it back; the instance name is
    // only the fallback.
    button->set_number(kNumber, k);
    button->on(PointerKind::Press, press_name(), guard_.wrap([this](Clip& c) { press(c); }), ctx_.owner());
  }
  return true;
}

int OrderedPressLock::button_number(const Clip& button) const {
  if (auto n = button.number(kNumber)) return static_cast<int>(*n);
  return number_after(button.name(), "c");
}

// For the order {3, 4, 1, 2}, press 2 is right only on button 4. A fifth press is past the end and
// counts as wrong. The gate flag is read at each press, so setting it later does not mend earlier
// ones.
bool OrderedPressLock::judged_right(int press, int button) const {
  const std::size_t i = static_cast<std::size_t>(press - 1);
  return i < table_.order.size() && table_.order[i] == button && ctx_.flag(table_.gate_flag);
}

void OrderedPressLock::press(Clip& button) {
  last_pressed_ = button.shared_from_this();
  button.goto_and_stop(2);
  if (table_.pressed_glow) button.set_glow(table_.pressed_glow);
  ctx_.DisabledFunc();
  ctx_.delay(kStepMs, release_name(), guard_.wrap([this] { release(); }));
  ++click_count_;
  if (judged_right(click_count_, button_number(button))) ++order_count_;
  const int k = static_cast<int>(table_.order.size());
  // Both counters must equal the order's length: 3, 4, 2 leaves them at 3 and 2, and no later
  // press can make up the difference.
  if (!opened_ && order_count_ == k && click_count_ == k) open();
}

void OrderedPressLock::release() {
  ctx_.EnabledFunc();
  if (!last_pressed_) return;
  if (table_.pressed_glow) last_pressed_->set_glow(std::nullopt);
  if (table_.release_shows_idle) last_pressed_->goto_and_stop(1);
  if (spoilt()) show_spent();
}

// A spoilt visit looks spoilt where the art can show it: every button that
// has a spent look (a frame after its pressed one) shows it, so the player
// knows the panel must be left and entered again. Buttons drawn with two
// looks only stay as they are.
void OrderedPressLock::show_spent() {
  if (!inner_) return;
  // The frame count is tested first, so a button with only two looks is not sent to a frame it
  // lacks.
  for (int k = 1; k <= table_.buttons; ++k)
    if (ClipPtr button = numbered_child(*inner_, "c", k); button && button->total_frames() >= kSpentFrame)
      button->goto_and_stop(kSpentFrame);
}

void OrderedPressLock::open() {
  opened_ = true;
  // Disarmed at once, so no extra press can be counted once release() gives input back.
  for (int k = 1; k <= table_.buttons; ++k)
    if (ClipPtr button = numbered_child(*inner_, "c", k)) button->off(PointerKind::Press, press_name());
  ctx_.DisabledFunc();
  if (table_.item_used_up > 0) ctx_.OBJECT_SPLICE_FUN(table_.item_used_up);
  if (table_.solved_flag_on_open) ctx_.set_flag(table_.solved_flag);
  play_on_after(ctx_, guard_, kStepMs, press_name() + "_open", inner_, table_.success_label);
}

}  // namespace vm::puzzles
