/*
 * Forms the public side of the fake service: it owns the shared state, and the switches, counters
 * and queries work directly on it. Adverts hold that state weakly, so they stop being answered
 * when the service goes. Initialising needs an earlier set-up made while the service was usable;
 * creating adverts needs neither step, only the right switches.
 */
#include "platform/fakes/fake_ads.hpp"

#include "platform/fakes/fake_ad_state.hpp"

namespace vm {

FakeAds::FakeAds(Scheduler& scheduler, LogFn log)
    : state_(std::make_shared<FakeAdsState>(scheduler, std::move(log))) {}

FakeAds::~FakeAds() = default;

bool FakeAds::is_supported() const { return state_->available; }
bool FakeAds::admob_supported() const { return state_->usable(); }
bool FakeAds::interstitials_supported() const { return state_->usable(); }
bool FakeAds::rewarded_supported() const { return state_->usable(); }

// Called while the service is unusable, this also undoes an earlier set-up.
void FakeAds::set_up_admob() { state_->set_up = state_->usable(); }

void FakeAds::set_initialised_listener(AdNotice initialised) {
  state_->initialised_listener = std::move(initialised);
}

void FakeAds::initialise() {
  if (!state_->set_up) {
    log_line(state_->log, "adverts: initialise asked before the service was set up; ignored");
    return;
  }
  // The weak capture keeps the waiting task from holding the state alive.
  state_->post(kAnswerMs, "initialised", [s = std::weak_ptr<FakeAdsState>(state_)] {
    auto state = s.lock();
    if (!state) return;
    state->initialised = true;
    // The listener is looked up now, so one set after initialise() but before the answer is still
    // called. It runs from a copy because it may replace itself.
    if (auto listener = state->initialised_listener) listener();
  });
}

std::shared_ptr<BannerView> FakeAds::create_banner() {
  // Unlike the other two kinds, a banner is still created when only the network is off; its loads
  // are then answered with an error.
  if (!state_->available || state_->banner_gives_none) return nullptr;
  ++state_->created[kind_index(AdKind::Banner)];
  return make_fake_banner(state_);
}

std::shared_ptr<Interstitial> FakeAds::create_interstitial() {
  if (!state_->usable()) return nullptr;
  ++state_->created[kind_index(AdKind::Interstitial)];
  return make_fake_interstitial(state_);
}

std::shared_ptr<RewardedVideo> FakeAds::create_rewarded() {
  if (!state_->usable()) return nullptr;
  ++state_->created[kind_index(AdKind::Rewarded)];
  return make_fake_rewarded(state_);
}

void FakeAds::set_available(bool on) { state_->available = on; }
void FakeAds::set_admob_supported(bool on) { state_->admob = on; }
void FakeAds::set_fill(bool on) { state_->fill = on; }
void FakeAds::set_banner_gives_none(bool on) { state_->banner_gives_none = on; }

bool FakeAds::close() {
  if (!state_->screen_busy()) return false;
  // The function is moved out before reset() destroys its holder. The screen is free at once, so
  // another advert can be shown before the dismissed notification arrives.
  auto dismiss = std::move(state_->screen->dismiss);
  state_->screen.reset();
  state_->post(0, "dismissed", std::move(dismiss));
  return true;
}

bool FakeAds::initialised() const { return state_->initialised; }

bool FakeAds::banner_shown() const {
  // A banner that no longer exists fails to lock and is passed over.
  for (const auto& b : state_->banners)
    if (auto look = b.lock(); look && look->visible()) return true;
  return false;
}

std::string FakeAds::advert_on_screen() const {
  // An advert whose object has gone counts as none, even if its screen entry was never cleared.
  if (!state_->screen_busy()) return "none";
  return state_->screen->kind == AdKind::Interstitial ? "interstitial" : "rewarded";
}

int FakeAds::created(AdKind kind) const { return state_->created[kind_index(kind)]; }
int FakeAds::load_requests(AdKind kind) const { return state_->loads[kind_index(kind)]; }
int FakeAds::shows(AdKind kind) const { return state_->shows[kind_index(kind)]; }
int FakeAds::destroyed(AdKind kind) const { return state_->destroyed[kind_index(kind)]; }
std::string FakeAds::last_unit_id(AdKind kind) const { return state_->last_unit[kind_index(kind)]; }

}  // namespace vm
