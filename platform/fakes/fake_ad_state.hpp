#pragma once
// What the fake advertising service and its advert objects share. The
// objects hold it weakly: once the service is gone they go quiet.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scheduler.hpp"
#include "platform/services/ad_objects.hpp"
#include "platform/fakes/fake_ads.hpp"

namespace vm {

using BannerLook = BannerProgress;

struct FakeAdsState : std::enable_shared_from_this<FakeAdsState> {
  FakeAdsState(Scheduler& s, LogFn l) : scheduler(s), log(std::move(l)) {}

  Scheduler& scheduler;
  LogFn log;
  bool available = true;
  bool admob = true;
  bool fill = true;
  bool banner_gives_none = false;
  bool set_up = false;
  bool initialised = false;
  AdNotice initialised_listener;

  std::array<int, kAdKinds> created{}, loads{}, shows{}, destroyed{};
  std::array<std::string, kAdKinds> last_unit{};
  std::vector<std::weak_ptr<const BannerLook>> banners;

  struct Screen {
    AdKind kind;
    std::weak_ptr<const void> who;
    std::function<void()> dismiss;  // delivers the dismissed notification
  };
  std::optional<Screen> screen;

  bool usable() const { return available && admob; }
  bool screen_busy() const { return screen && !screen->who.expired(); }

  // Delivers `fn` on the game's thread `ms` from now, unless this service is gone by then.
  void post(int ms, const std::string& name, std::function<void()> fn) {
    scheduler.delay(ms, "ads: " + name, std::move(fn), Owner(weak_from_this()));
  }

  // Why a load would fail now; empty when it would fill.
  std::string load_fault(const std::string& unit_id) const {
    if (!usable()) return "the advertising service is not available";
    if (unit_id.empty()) return "no unit identifier was set";
    if (!fill) return "no fill";
    return {};
  }
};

inline std::size_t kind_index(AdKind k) { return static_cast<std::size_t>(k); }

std::shared_ptr<BannerView> make_fake_banner(const std::shared_ptr<FakeAdsState>& state);
std::shared_ptr<Interstitial> make_fake_interstitial(const std::shared_ptr<FakeAdsState>& state);
std::shared_ptr<RewardedVideo> make_fake_rewarded(const std::shared_ptr<FakeAdsState>& state);

}  // namespace vm
