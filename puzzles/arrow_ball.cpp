/*
 * Runs the board through pointer handlers that arm binds to the ball and the arrows. press_ball
 * fills held_, and press_arrow then finds the ball's spot, looks up the move and goes through
 * move_to to check, which finishes the puzzle. Arrow presses do nothing while held_ is empty or
 * once solved_ is set.
 */
#include "puzzles/arrow_ball.hpp"

#include <utility>

#include "puzzles/clip_names.hpp"
#include "puzzles/opening.hpp"

namespace vm::puzzles {

namespace {
constexpr const char* kNumber = "num";
constexpr int kArrows = 4;
}  // namespace

ArrowBall::ArrowBall(ArrowBallTable table, PuzzleContext& ctx) : table_(std::move(table)), ctx_(ctx) {}

ClipPtr ArrowBall::spot(int s) const { return inner_ ? numbered_child(*inner_, "c", s) : nullptr; }

bool ArrowBall::arm(ClipPtr inner) {
  inner_ = std::move(inner);
  held_ = nullptr;
  solved_ = false;
  if (!inner_) return false;
  // On a board already solved no handler is bound and the input lock is left as it is.
  if (ctx_.flag(table_.solved_flag)) {
    inner_->goto_and_stop(table_.solved_label);
    return false;
  }
  inner_->goto_and_stop(table_.armed_label);
  ctx_.EnabledFunc();
  for (int k = 1; k <= kArrows; ++k) {
    ClipPtr arrow = numbered_child(*inner_, "d", k);
    // A missing arrow is passed over, and the others still work.
    if (!arrow) continue;
    arrow->set_number(kNumber, k);
    arrow->on(PointerKind::Down, "Arrowbtn", guard_.wrap([this](Clip& c) { press_arrow(c); }), ctx_.owner());
  }
  if (ClipPtr ball = inner_->child("b1"))
    ball->on(PointerKind::Down, "Ballbtn", guard_.wrap([this](Clip& c) { press_ball(c); }), ctx_.owner());
  return true;
}

void ArrowBall::press_ball(Clip& ball) { held_ = ball.shared_from_this(); }

int ArrowBall::arrow_number(const Clip& arrow) const {
  if (auto n = arrow.number(kNumber)) return static_cast<int>(*n);
  return number_after(arrow.name(), "d");
}

int ArrowBall::ball_spot() const {
  if (!held_) return 0;
  for (int s = 1; s <= table_.spots; ++s)
    if (ClipPtr c = spot(s); c && held_->hit_test(*c)) return s;
  return 0;
}

void ArrowBall::press_arrow(Clip& arrow) {
  const int k = arrow_number(arrow);
  if (k < 1 || k > static_cast<int>(table_.arrows.size()) || !held_ || solved_) return;
  const MoveTable& moves = table_.arrows[static_cast<std::size_t>(k - 1)];
  const int s = ball_spot();
  // A ball off every spot (moved by something else) has nowhere to go.
  if (s < 1 || s > static_cast<int>(moves.size())) return;
  // Table rows start at 0 but arrows and spots at 1: arrow 2 with the ball on spot 3 reads
  // arrows[1][2]. A list of {4} sends it to c4; an empty list leaves it in place.
  for (int t : moves[static_cast<std::size_t>(s - 1)]) move_to(t);
}

void ArrowBall::move_to(int s) {
  ClipPtr target = spot(s);
  // Uses held_ without a test, so callers must make sure that a ball is held, as press_arrow does.
  if (!target || held_->hit_test(*target)) return;  // already covered: the ball stays
  held_->set_position(target->x(), target->y());
  check();
}

void ArrowBall::check() {
  ctx_.trace("CheckFun");
  ClipPtr home = spot(table_.target_spot);
  ClipPtr ball = inner_ ? inner_->child("b1") : nullptr;
  if (!home || !ball || !ball->hit_test(*home)) return;
  // Set before the delay starts, so that an arrow pressed while it runs cannot move the ball off
  // its target.
  solved_ = true;
  ctx_.DisabledFunc();
  ctx_.set_flag(table_.solved_flag);
  play_on_after(ctx_, guard_, table_.delay_ms, "CheckFun_open", inner_, table_.success_label);
}

}  // namespace vm::puzzles
