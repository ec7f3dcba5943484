// Presses on the house adverts. A full-screen advert takes every event while
// it is up, wherever it lands; the banner takes the gestures that start in
// its strip. A gesture an advert took stays with it to its end, so the stage
// never sees half of one.

#include "platform/desktop/house_ads.hpp"

#include "platform/desktop/house_ads_state.hpp"

namespace vm {

bool HouseAds::handle_pointer(PointerAction action, Point stage_pos) {
  HouseAdsState& s = *state_;
  const bool overlay = s.overlay_up();
  if (action == PointerAction::Down) {
    gesture_taken_ = overlay || (s.banner_on_screen() && s.banner_strip.contains(stage_pos));
    down_on_close_of_.reset();
    if (overlay && on_close_control(stage_pos)) down_on_close_of_ = s.overlay->clip;
  }
  const bool taken = gesture_taken_ || overlay;
  if (action == PointerAction::Up) {
    // A press is a down and an up on the close control of the same advert.
    const auto pressed = down_on_close_of_.lock();
    if (overlay && pressed && pressed == s.overlay->clip && on_close_control(stage_pos)) close_overlay();
    gesture_taken_ = false;
    down_on_close_of_.reset();
  }
  return taken;
}

bool HouseAds::on_close_control(Point stage_pos) const {
  const ClipPtr& overlay = state_->overlay->clip;
  const ClipPtr button = overlay->child(kHouseCloseButton);
  if (!button) return false;
  for (const Clip* c = overlay->topmost_at(stage_pos); c; c = c->parent())
    if (c == button.get()) return true;
  return false;
}

void HouseAds::close_overlay() {
  std::function<void()> dismissed = std::move(state_->overlay->dismissed);
  state_->overlay.reset();
  state_->post(0, "dismissed", std::move(dismissed));
}

}  // namespace vm
