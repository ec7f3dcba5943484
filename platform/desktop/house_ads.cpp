/*
 * Decides once, at construction, whether house adverts can run, and hands out advert objects that
 * work on one shared state. That state holds the art, the banner strip and the full-screen
 * overlay; what the advert objects put there, layers() gives to the drawing side and tick()
 * animates. set_up_admob() has to come before initialise(), whose answer arrives later through the
 * state's queue.
 */
#include "platform/desktop/house_ads.hpp"

#include "platform/desktop/house_ads_state.hpp"

namespace vm {

namespace {

std::optional<HouseArt> art_if_usable(const art::Pack& pack, const ClipContext* ctx, bool enabled,
                                      const LogFn& log) {
  // Being switched off is a choice and logs nothing; a missing context or faulty art logs a line
  // per problem and then a summary.
  if (!enabled) return std::nullopt;
  std::vector<std::string> problems;
  if (!ctx) problems.push_back("house adverts: no clip context to draw them with");
  std::optional<HouseArt> art = find_house_art(pack, problems);
  // The context problem counts too: good art without a context still gives no adverts.
  if (problems.empty()) return art;
  for (const auto& p : problems) log_line(log, "adverts: " + p);
  log_line(log, "adverts: house adverts are off");
  return std::nullopt;
}

}  // namespace

HouseAds::HouseAds(const art::Pack& pack, Scheduler& scheduler, std::shared_ptr<ClipContext> ctx, bool enabled,
                   LogFn log)
    : state_(std::make_shared<HouseAdsState>(scheduler, std::move(ctx), std::move(log))) {
  // The parameters ctx and log were moved into the state above, so they have to be read from
  // there.
  state_->art = art_if_usable(pack, state_->ctx.get(), enabled, state_->log);
  // A stage of 480 by 800 gives x = (480 - 320) / 2 = 80 and y = 800 - 50 = 750.
  state_->banner_strip = Rect{(pack.stage_width - kBannerWidth) / 2, pack.stage_height - kBannerHeight,
                              kBannerWidth, kBannerHeight};
}

HouseAds::~HouseAds() = default;

bool HouseAds::is_supported() const { return state_->available(); }
bool HouseAds::admob_supported() const { return state_->available(); }
bool HouseAds::interstitials_supported() const { return state_->available(); }
bool HouseAds::rewarded_supported() const { return state_->available(); }

void HouseAds::set_up_admob() { state_->set_up = state_->available(); }

void HouseAds::set_initialised_listener(AdNotice initialised) {
  state_->initialised_listener = std::move(initialised);
}

void HouseAds::initialise() {
  if (!state_->set_up) {
    log_line(state_->log, "adverts: initialise asked before the service was set up; ignored");
    return;
  }
  // The queued call holds a weak pointer, so it does nothing once the state is gone.
  state_->post(kInitialiseMs, "initialised", [s = std::weak_ptr<HouseAdsState>(state_)] {
    auto state = s.lock();
    if (!state) return;
    state->initialised = true;
    // Calling a copy keeps the function alive even if the listener sets a new one while it runs.
    if (auto listener = state->initialised_listener) listener();
  });
}

std::shared_ptr<BannerView> HouseAds::create_banner() {
  if (!state_->available()) return nullptr;
  return make_house_banner(state_);
}

std::shared_ptr<Interstitial> HouseAds::create_interstitial() {
  if (!state_->available()) return nullptr;
  return make_house_interstitial(state_);
}

std::shared_ptr<RewardedVideo> HouseAds::create_rewarded() {
  if (!state_->available()) return nullptr;
  return make_house_rewarded(state_);
}

std::vector<const Clip*> HouseAds::layers() const {
  // These pointers are borrowed: closing or destroying an advert can free its clip, so fetch them
  // anew for each frame.
  std::vector<const Clip*> out;
  if (auto banner = state_->banner_on_screen()) out.push_back(banner->clip.get());
  if (state_->overlay_up()) out.push_back(state_->overlay->clip.get());
  return out;
}

void HouseAds::tick() {
  if (state_->overlay && !state_->overlay_up()) state_->overlay.reset();  // its advert object is gone
  if (auto banner = state_->banner_on_screen()) banner->clip->tick_timeline();
  if (state_->overlay) state_->overlay->clip->tick_timeline();
}

std::string HouseAds::advert_on_screen() const {
  return state_->overlay_up() ? state_->overlay->kind : "none";
}

Rect HouseAds::banner_strip() const { return state_->banner_strip; }

}  // namespace vm
