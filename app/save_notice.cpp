/*
 * Builds a small text box in code rather than from the art pack and keeps one clip of it, which
 * the owner draws while the notice is shown. Each show starts a timer on the stage's scheduler
 * that hides it again.
 */
#include "app/save_notice.hpp"

#include "platform/stage.hpp"

namespace vm::app {
namespace {

constexpr float kWidth = 360, kHeight = 40;

art::Symbol notice_symbol() {
  art::Symbol s;
  s.name = "SaveNotice";
  art::Shape box;
  box.kind = art::ShapeKind::RoundRect;
  box.w = kWidth;
  box.h = kHeight;
  box.radius = 10;
  box.fill = art::Color{40, 28, 20, 230};
  box.stroke = art::Color{214, 178, 110, 255};
  box.stroke_width = 2;
  art::Shape line;
  line.kind = art::ShapeKind::Text;
  line.name = "noticeTxt";
  line.text = kSaveNoticeText;
  line.x = 10;
  line.y = 9;
  line.w = kWidth - 20;
  line.h = kHeight - 18;
  line.font_size = 18;
  line.align = art::Align::Center;
  line.text_color = art::Color{246, 234, 208, 255};
  s.shapes = {box, line};
  s.items = {{art::Item::Kind::Shape, 0}, {art::Item::Kind::Shape, 1}};
  return s;
}

}  // namespace

SaveNotice::SaveNotice(Stage& stage) : stage_(stage), symbol_(notice_symbol()) {
  // A pack without a positive width counts as 800 wide, which puts the box at x = (800 - 360) / 2
  // = 220.
  const float stage_w = stage.pack().stage_width > 0 ? stage.pack().stage_width : 800.0f;
  placement_.symbol = symbol_.name;
  placement_.name = kSaveNoticeName;
  clip_ = Clip::create(stage.context(), symbol_, &placement_);
  // Below the counters, clear of the side buttons and the panel.
  clip_->set_position((stage_w - kWidth) / 2, 60);
}

void SaveNotice::show() {
  shown_ = true;
  // Only the latest call's timer may hide the notice. Shown at 0 ms and again at 3000, the timer
  // due at 4000 holds 1 while generation_ is 2 and does nothing; the one due at 7000 hides it.
  const int mine = ++generation_;
  stage_.scheduler().delay(kSaveNoticeMs, "SAVE_NOTICE_HIDE", [this, mine] {
    if (mine == generation_) shown_ = false;
  }, life_.owner());
}

}  // namespace vm::app
