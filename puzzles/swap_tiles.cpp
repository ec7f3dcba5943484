/*
 * Runs a picture puzzle in which two neighbouring tiles slide into each other's place and then
 * exchange pictures. arm() puts the tiles on their start frames, records their home positions and
 * attaches the press handler; a first press selects, a second may start a swap. The two tweens
 * report to slide_ended(), and the second report leads through end_swap() to check(), which plays
 * the success label when the frames match the targets. The input lock is held from the start of a
 * swap until both tiles are home.
 */
#include "puzzles/swap_tiles.hpp"

#include <algorithm>
#include <utility>

#include "puzzles/clip_names.hpp"

namespace vm::puzzles {

namespace {
constexpr const char* kNumber = "num";
constexpr const char* kFrame = "frame";  // the picture a tile showed when its swap began
constexpr int kFirstFormClearMs = 50;
constexpr int kLaterFormClearMs = 300;
}  // namespace

SwapTiles::SwapTiles(SwapTilesTable table, PuzzleContext& ctx) : table_(std::move(table)), ctx_(ctx) {}

std::string SwapTiles::name(const std::string& step) const {
  return "Z_" + std::to_string(table_.zoom) + "_CLIP_" + step;
}

ClipPtr SwapTiles::tile(int k) const { return inner_ ? numbered_child(*inner_, "m", k) : nullptr; }

// The number stored by arm() wins; without one, the number after "m" in the clip's name is used,
// so "m7" gives 7.
int SwapTiles::number_of(const Clip& t) const {
  if (auto n = t.number(kNumber)) return static_cast<int>(*n);
  return number_after(t.name(), "m");
}

void SwapTiles::arm(ClipPtr inner) {
  ctx_.trace(name("MoveFun1"));
  inner_ = std::move(inner);
  selected_ = partner_ = last_pressed_ = nullptr;
  slides_ended_ = glow_count_ = 0;
  solved_ = false;
  home_.assign(table_.start_frames.size(), Point{});
  for (int k = 1; k <= tiles(); ++k) {
    ClipPtr t = tile(k);
    if (!t) continue;
    t->goto_and_stop(table_.start_frames[static_cast<std::size_t>(k - 1)]);
    t->set_number(kNumber, k);
    t->set_glow(std::nullopt);
    // Home is wherever the tile stands at this moment, and end_swap() sends the clip back there,
    // so arm() must run while the tiles are at rest.
    home_[static_cast<std::size_t>(k - 1)] = Point{t->x(), t->y()};
    t->on(PointerKind::Press, name("fun1"), guard_.wrap([this](Clip& c) { press(c); }), ctx_.owner());
  }
}

// Searches a's list alone, so a pair that may swap in either order must be listed under both
// tiles: with {2, 4} for tile 1, pressing 1 then 2 swaps, while 2 then 1 needs a 1 in tile 2's
// list.
bool SwapTiles::neighbours(const Clip& a, const Clip& b) const {
  const int k = number_of(a);
  if (k < 1 || k > static_cast<int>(table_.neighbours.size())) return false;
  const auto& list = table_.neighbours[static_cast<std::size_t>(k - 1)];
  return std::find(list.begin(), list.end(), number_of(b)) != list.end();
}

void SwapTiles::press(Clip& t) {
  last_pressed_ = t.shared_from_this();
  if (!selected_) {
    select(t);
  } else if (table_.form == LevelForm::First) {
    second_press_first_form(t);
  } else {
    second_press_later_form(t);
  }
}

void SwapTiles::select(Clip& t) {
  selected_ = t.shared_from_this();
  t.set_glow(table_.glow);
  glow_count_ = 1;
}

void SwapTiles::second_press_first_form(Clip& t) {
  glow_count_ = 2;
  if (&t != selected_.get() && neighbours(*selected_, t)) {
    start_swap(t);
    return;
  }
  ctx_.DisabledFunc();
  ClipPtr was = selected_;
  ctx_.delay(kFirstFormClearMs, name("clear"), guard_.wrap([this, was] {
    was->set_glow(std::nullopt);
    selected_ = nullptr;
    ctx_.EnabledFunc();
  }));
}

void SwapTiles::second_press_later_form(Clip& t) {
  if (&t != selected_.get()) {
    glow_count_ = 2;
    if (neighbours(*selected_, t)) start_swap(t);
    return;
  }
  // select() left the count at 1, so an immediate second press makes it 2 and clears. After a
  // press on a tile that is no neighbour the count is already 2; this press makes it 3 and the
  // selection stays.
  if (++glow_count_ != 2) return;
  ctx_.DisabledFunc();
  for (int k = 1; k <= tiles(); ++k)
    if (ClipPtr other = tile(k)) other->set_glow(std::nullopt);
  ctx_.delay(kLaterFormClearMs, name("clear"), guard_.wrap([this] {
    selected_ = nullptr;
    ctx_.EnabledFunc();
  }));
}

void SwapTiles::start_swap(Clip& t) {
  partner_ = t.shared_from_this();
  selected_->set_number(kFrame, selected_->current_frame());
  partner_->set_number(kFrame, partner_->current_frame());
  partner_->set_glow(table_.glow);
  ctx_.DisabledFunc();
  slides_ended_ = 0;
  // Both places are read before either tween starts, since each tile's destination is the other's
  // starting point.
  const Point to_partner{partner_->x(), partner_->y()};
  const Point to_selected{selected_->x(), selected_->y()};
  auto ended = guard_.wrap([this] { slide_ended(); });
  ctx_.tween(selected_, to_partner.x, to_partner.y, table_.slide_seconds, name("slide"), ended);
  ctx_.tween(partner_, to_selected.x, to_selected.y, table_.slide_seconds, name("slide"), ended);
}

void SwapTiles::slide_ended() {
  if (++slides_ended_ == 2) end_swap();
}

void SwapTiles::end_swap() {
  ctx_.trace(name("endFun"));
  if (!selected_ || !partner_) return;
  for (const ClipPtr& t : {selected_, partner_}) {
    const int k = number_of(*t);
    if (k >= 1 && k <= static_cast<int>(home_.size())) {
      const Point home = home_[static_cast<std::size_t>(k - 1)];
      t->set_position(home.x, home.y);
    }
    t->set_glow(std::nullopt);
  }
  // Both pictures are read before either tile changes: tiles on frames 3 and 5 end on 5 and 3.
  const int selected_frame = static_cast<int>(selected_->number(kFrame).value_or(selected_->current_frame()));
  const int partner_frame = static_cast<int>(partner_->number(kFrame).value_or(partner_->current_frame()));
  selected_->goto_and_stop(partner_frame);
  partner_->goto_and_stop(selected_frame);
  // The lock is lifted before check() because the last call wins, and a solving swap may take the
  // lock again there.
  ctx_.EnabledFunc();
  selected_ = partner_ = nullptr;
  slides_ended_ = glow_count_ = 0;
  check();
}

void SwapTiles::check() {
  ctx_.trace(name("checkFun"));
  for (int k = 1; k <= tiles(); ++k) {
    ClipPtr t = tile(k);
    const std::size_t i = static_cast<std::size_t>(k - 1);
    // A missing tile, a missing target or one wrong frame leaves the puzzle unsolved.
    if (!t || i >= table_.targets.size() || t->current_frame() != table_.targets[i]) return;
  }
  solved_ = true;
  disarm();
  if (table_.solved_flag_on_solve > 0) {
    ctx_.DisabledFunc();
    ctx_.set_flag(table_.solved_flag_on_solve);
  }
  inner_->goto_and_play(table_.success_label);
}

void SwapTiles::disarm() {
  for (int k = 1; k <= tiles(); ++k)
    if (ClipPtr t = tile(k)) t->off(PointerKind::Press, name("fun1"));
}

}  // namespace vm::puzzles
