#pragma once
// The desktop's advertising service: house adverts drawn from the art pack
// instead of an advert network. A banner strip sits at the bottom centre of
// the stage; interstitials and rewarded videos cover the whole stage until
// the player presses their close control. It answers like a network would:
// loads 300 ms after the request, initialisation 100 ms after it is asked,
// shows and closes on the next tick, all on the game's virtual time and
// never from inside the call that asked.
//
// Switched off (or given art without the advert symbols) it is a service
// that is not available: every support query is false and nothing is made.
//
// The app draws layers() above the stage and offers every pointer event to
// handle_pointer() first: an advert on screen takes the presses in its area,
// as a real advert view would, and the stage never sees them.
//
// The pack must outlive the service and every advert object it makes.

#include <memory>
#include <string>
#include <vector>

#include "platform/art.hpp"
#include "platform/clip.hpp"
#include "platform/geometry.hpp"
#include "platform/scheduler.hpp"
#include "platform/services/ads.hpp"
#include "platform/services/log.hpp"
#include "platform/stage.hpp"

namespace vm {

struct HouseAdsState;

class HouseAds : public AdsService {
 public:
  static constexpr int kInitialiseMs = 100;
  static constexpr int kLoadMs = 300;
  static constexpr float kBannerWidth = 320;
  static constexpr float kBannerHeight = 50;

  HouseAds(const art::Pack& pack, Scheduler& scheduler, std::shared_ptr<ClipContext> ctx, bool enabled,
           LogFn log = {});
  ~HouseAds() override;
  HouseAds(const HouseAds&) = delete;
  HouseAds& operator=(const HouseAds&) = delete;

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

  // What to draw above the stage, bottom first: the banner, then the
  // full-screen advert; only those on screen.
  std::vector<const Clip*> layers() const;
  // True when an advert takes the event; the app then keeps it from the stage.
  bool handle_pointer(PointerAction action, Point stage_pos);
  // Moves the adverts' own animation on by one frame; call once per stage tick.
  void tick();

  // "none", "interstitial" or "rewarded".
  std::string advert_on_screen() const;
  // Where the banner goes, in stage units.
  Rect banner_strip() const;

 private:
  bool on_close_control(Point stage_pos) const;
  void close_overlay();

  std::shared_ptr<HouseAdsState> state_;
  // The gesture under way: taken by an advert at its down, and whether that
  // down landed on the close control of this overlay clip.
  bool gesture_taken_ = false;
  std::weak_ptr<const Clip> down_on_close_of_;
};

}  // namespace vm
