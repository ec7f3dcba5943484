#pragma once
// An advertising service for tests and the automation driver, on the
// game's virtual time: every load is answered 100 ms after its request
// (loaded when fill is on, an error otherwise), initialisation likewise,
// and shows and closes on the next tick. Switched off, it is a service that
// is not available: every support query is false and nothing is created.
//
// A load made while an earlier one of the same object is still out
// replaces it: only the latest request is answered.

#include <array>
#include <memory>
#include <string>

#include "platform/scheduler.hpp"
#include "platform/services/ads.hpp"
#include "platform/services/log.hpp"

namespace vm {

enum class AdKind { Banner, Interstitial, Rewarded };
constexpr std::size_t kAdKinds = 3;

struct FakeAdsState;

class FakeAds : public AdsService {
 public:
  static constexpr int kAnswerMs = 100;

  explicit FakeAds(Scheduler& scheduler, LogFn log = {});
  ~FakeAds() override;
  FakeAds(const FakeAds&) = delete;
  FakeAds& operator=(const FakeAds&) = delete;

  bool is_supported() const override;
  bool admob_supported() const override;
  void set_up_admob() override;
  void set_initialised_listener(AdNotice initialised) override;
  void initialise() override;
  std::shared_ptr<BannerView> create_banner() override;
  bool interstitials_supported() const override;
  std::shared_ptr<Interstitial> create_interstitial() override;
  bool rewarded_supported() const override;
  std::shared_ptr<RewardedVideo> create_rewarded() override;

  // Switches, as the driver sets them.
  void set_available(bool on);
  void set_admob_supported(bool on);  // the service stays, the network goes
  void set_fill(bool on);
  void set_banner_gives_none(bool on);

  // The player closes the advert on screen; false when there is none.
  bool close();

  // Queries.
  bool initialised() const;
  bool banner_shown() const;
  std::string advert_on_screen() const;  // "none", "interstitial" or "rewarded"
  int created(AdKind kind) const;
  int load_requests(AdKind kind) const;
  int shows(AdKind kind) const;       // shows that put an advert on screen
  int destroyed(AdKind kind) const;
  std::string last_unit_id(AdKind kind) const;

 private:
  std::shared_ptr<FakeAdsState> state_;
};

}  // namespace vm
