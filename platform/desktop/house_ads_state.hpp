#pragma once
// What the house-advert service and its advert objects share. The objects
// hold it weakly: once the service is gone they go quiet, and nothing it
// handed to the scheduler runs any more.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clip.hpp"
#include "platform/geometry.hpp"
#include "platform/scheduler.hpp"
#include "platform/services/ad_objects.hpp"
#include "platform/services/ads.hpp"
#include "platform/desktop/house_ads_art.hpp"
#include "platform/services/log.hpp"

namespace vm {

// A banner's picture and how far it has come.
struct HouseBannerFace : BannerProgress {
  ClipPtr clip;
};

// The unit identifier and the load request under way.
class HouseRequests : public LoadTicket {
 public:
  void set_unit_id(std::string id) { unit_ = std::move(id); }
  // Why a load fails; empty when it fills. House adverts always have stock.
  std::string fault() const { return unit_.empty() ? "no unit identifier was set" : std::string(); }

 private:
  std::string unit_;
};

struct HouseAdsState : std::enable_shared_from_this<HouseAdsState> {
  HouseAdsState(Scheduler& s, std::shared_ptr<ClipContext> c, LogFn l)
      : scheduler(s), ctx(std::move(c)), log(std::move(l)) {}

  Scheduler& scheduler;
  std::shared_ptr<ClipContext> ctx;
  LogFn log;
  std::optional<HouseArt> art;  // none: switched off, or no art to draw with
  Rect banner_strip;
  bool set_up = false;
  bool initialised = false;
  AdNotice initialised_listener;
  std::vector<std::weak_ptr<const HouseBannerFace>> banners;  // in creation order

  struct Overlay {
    std::string kind;  // "interstitial" or "rewarded"
    ClipPtr clip;
    std::weak_ptr<const void> who;      // the advert object; its end takes the overlay down
    std::function<void()> dismissed;    // delivers the dismissed notification
  };
  std::optional<Overlay> overlay;

  bool available() const { return art.has_value(); }
  bool overlay_up() const { return overlay && !overlay->who.expired(); }

  // The newest banner on screen; a later banner view covers an earlier one.
  std::shared_ptr<const HouseBannerFace> banner_on_screen() const {
    for (auto it = banners.rbegin(); it != banners.rend(); ++it)
      if (auto face = it->lock(); face && face->visible()) return face;
    return nullptr;
  }

  // Delivers `fn` on the game's thread `ms` from now, unless this service is gone by then.
  void post(int ms, const std::string& name, std::function<void()> fn) {
    scheduler.delay(ms, "house ads: " + name, std::move(fn), Owner(weak_from_this()));
  }
};

std::shared_ptr<BannerView> make_house_banner(const std::shared_ptr<HouseAdsState>& state);
std::shared_ptr<Interstitial> make_house_interstitial(const std::shared_ptr<HouseAdsState>& state);
std::shared_ptr<RewardedVideo> make_house_rewarded(const std::shared_ptr<HouseAdsState>& state);

}  // namespace vm
