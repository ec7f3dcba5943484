// The advert objects of FakeAds. Each answer checks, when it arrives, that
// its object still exists and that no later request has replaced it.

#include "platform/fakes/fake_ad_state.hpp"

#include <type_traits>

namespace vm {

namespace {

// Even with no delay the notification goes through the scheduler, so a listener is not called from
// inside show().
constexpr int kNextTick = 0;

// Unit identifier and the current load request, common to all three kinds.
class Requests : public LoadTicket {
 public:
  explicit Requests(std::weak_ptr<FakeAdsState> state, AdKind kind)
      : state_(std::move(state)), kind_(kind) {}
  void set_unit_id(const std::string& id) {
    unit_ = id;
    // The service remembers the last identifier set on any object of this kind, whether or not a
    // load follows.
    if (auto s = state_.lock()) s->last_unit[kind_index(kind_)] = id;
  }
  const std::string& unit() const { return unit_; }
  // Counts a new request and returns its number.
  int next(FakeAdsState& s) {
    // Two counts move here: the service's total for the kind, and this object's own number, by
    // which a late answer is recognised.
    ++s.loads[kind_index(kind_)];
    return LoadTicket::next();
  }
  std::shared_ptr<FakeAdsState> state() const { return state_.lock(); }

 private:
  // Weak, because a strong reference would keep the state alive after the service had gone, and
  // posted answers would still be delivered.
  std::weak_ptr<FakeAdsState> state_;
  AdKind kind_;
  std::string unit_;
};

// Has to be owned by a shared_ptr: the posted answers reach it through weak_from_this(), which is
// empty otherwise, and they would then be dropped silently.
class FakeBanner : public BannerView, public std::enable_shared_from_this<FakeBanner> {
 public:
  explicit FakeBanner(std::weak_ptr<FakeAdsState> s) : req_(std::move(s), AdKind::Banner) {}
  std::shared_ptr<const BannerLook> look() const { return look_; }

  void set_listeners(BannerListeners l) override { listeners_ = std::move(l); }
  void set_unit_id(const std::string& id) override { req_.set_unit_id(id); }
  void set_adaptive_size() override {}
  void place_bottom_centre() override {}
  void load() override {
    auto s = req_.state();
    if (!s || look_->destroyed) return;
    int n = req_.next(*s);
    // With loads at 0 ms and 50 ms, the answer at 100 ms carries the older number and is ignored;
    // the one at 150 ms counts.
    s->post(FakeAds::kAnswerMs, "banner loaded", [w = weak_from_this(), n] {
      if (auto self = w.lock()) self->answer(n);
    });
  }
  // Showing does not wait for a load, and a destroyed banner cannot be shown again.
  void show() override { look_->shown = !look_->destroyed; }
  void destroy() override {
    if (look_->destroyed) return;
    look_->destroyed = true;
    req_.drop();
    if (auto s = req_.state()) ++s->destroyed[kind_index(AdKind::Banner)];
  }

 private:
  void answer(int n) {
    auto s = req_.state();
    if (!s || !req_.current(n) || look_->destroyed) return;
    // The fault is judged when the answer arrives, not when the load was asked for, so switching
    // fill off in between makes the load fail.
    std::string fault = s->load_fault(req_.unit());
    // Set before the listener runs, so the listener sees the new state. Until this point a reload
    // leaves the earlier result standing.
    look_->loaded = fault.empty();
    if (fault.empty()) call_listener(listeners_.loaded);
    else call_listener(listeners_.error, fault);
  }

  Requests req_;
  BannerListeners listeners_;
  std::shared_ptr<BannerLook> look_ = std::make_shared<BannerLook>();
};

// What interstitials and rewarded videos share: loading, and being shown
// full screen until the player closes them.
template <typename Base, typename Listeners, AdKind kKind>
class FullScreen : public Base,
                   public std::enable_shared_from_this<FullScreen<Base, Listeners, kKind>> {
 public:
  explicit FullScreen(std::weak_ptr<FakeAdsState> s) : req_(std::move(s), kKind) {}

  void set_listeners(Listeners l) override { listeners_ = std::move(l); }
  void set_unit_id(const std::string& id) override { req_.set_unit_id(id); }
  void load() override {
    auto s = req_.state();
    if (!s || destroyed_) return;
    // A new request gives up the advert already held, so is_loaded() is false until the answer
    // comes.
    loaded_ = false;
    int n = req_.next(*s);
    s->post(FakeAds::kAnswerMs, "loaded", [w = this->weak_from_this(), n] {
      if (auto self = w.lock()) self->answer(n);
    });
  }
  bool is_loaded() const override { return loaded_ && !destroyed_; }
  void show() override {
    auto s = req_.state();
    if (!s || destroyed_) return;
    std::string fault = show_fault(*s);
    if (!fault.empty()) return refuse(*s, fault);
    // Showing uses the advert up; the next show needs another load.
    loaded_ = false;
    ++s->shows[kind_index(kKind)];
    auto w = this->weak_from_this();
    // The screen is taken at once, although the shown notification comes later, so a second advert
    // shown in the same tick is refused. Both references to this object are weak: the screen
    // neither keeps it alive nor stays busy once it has gone.
    s->screen = FakeAdsState::Screen{kKind, w, [w] {
                                       if (auto self = w.lock()) call_listener(self->listeners_.dismissed);
                                     }};
    s->post(kNextTick, "shown", [w] {
      if (auto self = w.lock()) call_listener(self->listeners_.shown);
    });
  }

 protected:
  void end() {
    destroyed_ = true;
    loaded_ = false;
    req_.drop();
    auto s = req_.state();
    if (!s) return;
    ++s->destroyed[kind_index(kKind)];
    // Clears the screen only if this object holds it, leaving another's advert up. The dismiss
    // function goes with it, so ending an advert on screen sends no dismissed notification.
    if (s->screen && same_owner(s->screen->who, Owner(this->weak_from_this()))) s->screen.reset();
  }
  bool ended() const { return destroyed_; }

 private:
  // The first reason that applies is reported. The busy check also catches this object's own
  // advert, if it was loaded again while still on screen.
  std::string show_fault(const FakeAdsState& s) const {
    if (!s.usable()) return "the advertising service is not available";
    if (!loaded_) return "no advert has loaded";
    if (s.screen_busy()) return "another advert is on screen";
    return {};
  }
  // loaded_ is left alone, so an advert refused because the screen was busy can be shown later
  // without a new load.
  void refuse(FakeAdsState& s, const std::string& fault) {
    s.post(kNextTick, "not shown", [w = this->weak_from_this(), fault] {
      auto self = w.lock();
      if (!self) return;
      // Only interstitials have a separate notification for a refused show; rewarded videos report
      // it through the same error listener as a failed load.
      if constexpr (std::is_same_v<Listeners, InterstitialListeners>)
        call_listener(self->listeners_.failed_to_show, fault);
      else
        call_listener(self->listeners_.error, fault);
    });
  }
  void answer(int n) {
    auto s = req_.state();
    if (!s || !req_.current(n) || destroyed_) return;
    std::string fault = s->load_fault(req_.unit());
    loaded_ = fault.empty();
    if (loaded_) call_listener(listeners_.loaded);
    else call_listener(listeners_.error, fault);
  }

  Requests req_;
  Listeners listeners_;
  bool loaded_ = false;
  bool destroyed_ = false;
};

class FakeInterstitial
    : public FullScreen<Interstitial, InterstitialListeners, AdKind::Interstitial> {
 public:
  using FullScreen::FullScreen;
  // The guard keeps a second call from counting the object as destroyed twice.
  void destroy() override {
    if (!ended()) end();
  }
};

using FakeRewarded = FullScreen<RewardedVideo, RewardedListeners, AdKind::Rewarded>;

}  // namespace

std::shared_ptr<BannerView> make_fake_banner(const std::shared_ptr<FakeAdsState>& state) {
  auto banner = std::make_shared<FakeBanner>(state);
  // Looks whose banners have gone are dropped here, so the list does not grow with every banner
  // ever made.
  std::erase_if(state->banners, [](const auto& b) { return b.expired(); });
  state->banners.push_back(banner->look());
  return banner;
}

std::shared_ptr<Interstitial> make_fake_interstitial(const std::shared_ptr<FakeAdsState>& state) {
  return std::make_shared<FakeInterstitial>(state);
}

std::shared_ptr<RewardedVideo> make_fake_rewarded(const std::shared_ptr<FakeAdsState>& state) {
  return std::make_shared<FakeRewarded>(state);
}

}  // namespace vm
