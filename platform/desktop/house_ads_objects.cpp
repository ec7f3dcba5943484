// The advert objects of HouseAds. Every answer checks, when it arrives,
// that its object still exists, has not been destroyed and that no later
// request has replaced the one it answers.

#include <type_traits>

#include "platform/desktop/house_ads.hpp"
#include "platform/desktop/house_ads_state.hpp"

namespace vm {

namespace {

// Delay for answers that must not run inside the call that asked for them.
constexpr int kNextTick = 0;

// Keeps what the drawing side needs in a face shared with the service's state. The state's list
// holds the face weakly, so the face lasts as long as the banner object.
class HouseBanner : public BannerView, public std::enable_shared_from_this<HouseBanner> {
 public:
  HouseBanner(std::weak_ptr<HouseAdsState> state, std::shared_ptr<HouseBannerFace> face)
      : state_(std::move(state)), face_(std::move(face)) {}

  void set_listeners(BannerListeners l) override { listeners_ = std::move(l); }
  void set_unit_id(const std::string& id) override { req_.set_unit_id(id); }
  void set_adaptive_size() override {}    // the house strip has one size on every screen
  void place_bottom_centre() override {}  // the house strip goes nowhere else
  void load() override {
    auto s = state_.lock();
    if (!s || face_->destroyed) return;
    const int n = req_.next();
    // Two load() calls within 300 ms queue two answers; the first finds its number replaced and
    // says nothing.
    s->post(HouseAds::kLoadMs, "banner loaded", [w = weak_from_this(), n] {
      if (auto self = w.lock()) self->answer(n);
    });
  }
  // Records the wish without looking at the loaded flag, so show() and load() may come in either
  // order.
  void show() override { face_->shown = !face_->destroyed; }
  void destroy() override {
    face_->destroyed = true;
    req_.drop();
  }

 private:
  void answer(int n) {
    if (!req_.current(n) || face_->destroyed) return;
    const std::string fault = req_.fault();
    // The flag is set before the listener runs, so code in the listener finds the face up to date.
    face_->loaded = face_->loaded || fault.empty();  // a failed reload keeps the advert it has
    if (fault.empty()) call_listener(listeners_.loaded);
    else call_listener(listeners_.error, fault);
  }

  std::weak_ptr<HouseAdsState> state_;
  std::shared_ptr<HouseBannerFace> face_;
  HouseRequests req_;
  BannerListeners listeners_;
};

// What interstitials and rewarded videos share: loading, and covering the
// stage until the player closes them.
template <typename Base, typename Listeners>
class HouseFullScreen : public Base, public std::enable_shared_from_this<HouseFullScreen<Base, Listeners>> {
 public:
  // Decided at compile time from the listener type; it picks the kind's name and the listener that
  // hears of a refused show().
  static constexpr bool kInterstitial = std::is_same_v<Listeners, InterstitialListeners>;

  HouseFullScreen(std::weak_ptr<HouseAdsState> state, const art::Symbol& look)
      : state_(std::move(state)), look_(look) {}

  void set_listeners(Listeners l) override { listeners_ = std::move(l); }
  void set_unit_id(const std::string& id) override { req_.set_unit_id(id); }
  void load() override {
    auto s = state_.lock();
    if (!s || destroyed_) return;
    // Unlike the banner, a new request gives up the advert already loaded, and is_loaded() stays
    // false until a good answer comes.
    loaded_ = false;
    const int n = req_.next();
    // The this-> is required because the base class depends on the template parameters.
    s->post(HouseAds::kLoadMs, std::string(kind()) + " loaded", [w = this->weak_from_this(), n] {
      if (auto self = w.lock()) self->answer(n);
    });
  }
  bool is_loaded() const override { return loaded_ && !destroyed_; }
  void show() override {
    auto s = state_.lock();
    if (!s || destroyed_) return;
    if (std::string fault = show_fault(*s); !fault.empty()) return refuse(*s, fault);
    loaded_ = false;  // a shown advert is used up
    auto w = this->weak_from_this();
    // The overlay goes up at once, and the shown notice follows on the next tick. It refers to its
    // advert object weakly, and carries the dismissed function for close_overlay() to queue when
    // the player closes it.
    s->overlay = HouseAdsState::Overlay{kind(), Clip::create(s->ctx, look_), w, [w] {
                                          if (auto self = w.lock(); self && !self->destroyed_)
                                            call_listener(self->listeners_.dismissed);
                                        }};
    s->post(kNextTick, std::string(kind()) + " shown", [w] {
      if (auto self = w.lock(); self && !self->destroyed_) call_listener(self->listeners_.shown);
    });
  }

 protected:
  // Takes the advert off the stage without a word: a destroyed advert notifies nothing more.
  void end() {
    if (destroyed_) return;
    destroyed_ = true;
    loaded_ = false;
    req_.drop();
    auto s = state_.lock();
    // The overlay may belong to another advert, so it is removed only when this object put it up.
    if (s && s->overlay && same_owner(s->overlay->who, Owner(this->weak_from_this()))) s->overlay.reset();
  }

 private:
  static const char* kind() { return kInterstitial ? "interstitial" : "rewarded"; }

  std::string show_fault(const HouseAdsState& s) const {
    // A refusal leaves loaded_ alone: an advert turned away because another is on screen can be
    // shown later without a new load().
    if (!loaded_) return "no advert has loaded";
    if (s.overlay_up()) return "another advert is on screen";
    return {};
  }
  void refuse(HouseAdsState& s, const std::string& fault) {
    // The fault is captured by value, since the caller's string is gone when the queued call runs.
    s.post(kNextTick, std::string(kind()) + " not shown", [w = this->weak_from_this(), fault] {
      auto self = w.lock();
      if (!self || self->destroyed_) return;
      // An interstitial has its own listener for a refused show; a rewarded video reports it
      // through error, as it does a failed load.
      if constexpr (kInterstitial)
        call_listener(self->listeners_.failed_to_show, fault);
      else
        call_listener(self->listeners_.error, fault);
    });
  }
  void answer(int n) {
    if (!req_.current(n) || destroyed_) return;
    const std::string fault = req_.fault();
    // load() already cleared the flag, so a failed answer leaves nothing to show, where a banner
    // would keep its old advert.
    loaded_ = fault.empty();
    if (loaded_) call_listener(listeners_.loaded);
    else call_listener(listeners_.error, fault);
  }

  std::weak_ptr<HouseAdsState> state_;
  const art::Symbol& look_;
  HouseRequests req_;
  Listeners listeners_;
  bool loaded_ = false;
  bool destroyed_ = false;
};

class HouseInterstitial : public HouseFullScreen<Interstitial, InterstitialListeners> {
 public:
  using HouseFullScreen::HouseFullScreen;
  void destroy() override { end(); }
};

using HouseRewarded = HouseFullScreen<RewardedVideo, RewardedListeners>;

}  // namespace

std::shared_ptr<BannerView> make_house_banner(const std::shared_ptr<HouseAdsState>& state) {
  auto face = std::make_shared<HouseBannerFace>();
  // Reads the art without a check, so the state must hold art; create_banner() asks available()
  // first.
  face->clip = Clip::create(state->ctx, *state->art->banner);
  face->clip->set_position(state->banner_strip.x, state->banner_strip.y);
  // Faces whose banner object is gone are dropped here, so the list does not grow with each banner
  // made.
  std::erase_if(state->banners, [](const auto& b) { return b.expired(); });
  state->banners.push_back(face);
  return std::make_shared<HouseBanner>(state, std::move(face));
}

std::shared_ptr<Interstitial> make_house_interstitial(const std::shared_ptr<HouseAdsState>& state) {
  // The object stores the state as a weak pointer, so an advert kept after the service ends does
  // not keep the state alive.
  return std::make_shared<HouseInterstitial>(state, *state->art->interstitial);
}

std::shared_ptr<RewardedVideo> make_house_rewarded(const std::shared_ptr<HouseAdsState>& state) {
  return std::make_shared<HouseRewarded>(state, *state->art->rewarded);
}

}  // namespace vm
