#pragma once
// The advertising service the game calls: a banner, full-screen
// interstitials and rewarded videos, on the AdMob network.
//
// Support queries and is_loaded() answer at once. Loading and showing are
// requests: their outcome comes later, as a notification on the game's
// thread, never from inside the call that asked. Listeners are set by the
// caller; an object that has been destroyed or dropped notifies no more.

#include <functional>
#include <memory>
#include <string>

namespace vm {

using AdNotice = std::function<void()>;
using AdErrorNotice = std::function<void(const std::string& error)>;

struct BannerListeners {
  AdNotice loaded;
  AdErrorNotice error;
};

struct InterstitialListeners {
  AdNotice loaded;
  AdErrorNotice error;
  AdNotice shown;
  AdErrorNotice failed_to_show;
  AdNotice dismissed;
};

struct RewardedListeners {
  AdNotice loaded;
  AdErrorNotice error;
  AdNotice shown;
  AdNotice dismissed;
};

class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void set_listeners(BannerListeners listeners) = 0;
  virtual void set_unit_id(const std::string& unit_id) = 0;
  virtual void set_adaptive_size() = 0;
  // Centred horizontally at the bottom of the screen.
  virtual void place_bottom_centre() = 0;
  // Loads with a new request.
  virtual void load() = 0;
  virtual void show() = 0;
  virtual void destroy() = 0;
};

class Interstitial {
 public:
  virtual ~Interstitial() = default;
  virtual void set_listeners(InterstitialListeners listeners) = 0;
  virtual void set_unit_id(const std::string& unit_id) = 0;
  virtual void load() = 0;
  virtual bool is_loaded() const = 0;
  virtual void show() = 0;
  virtual void destroy() = 0;
};

class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;
  virtual void set_listeners(RewardedListeners listeners) = 0;
  virtual void set_unit_id(const std::string& unit_id) = 0;
  virtual void load() = 0;
  virtual bool is_loaded() const = 0;
  virtual void show() = 0;
};

class AdsService {
 public:
  virtual ~AdsService() = default;

  virtual bool is_supported() const = 0;
  // The game counts the service as available exactly when this is true.
  virtual bool admob_supported() const = 0;
  virtual void set_up_admob() = 0;
  virtual void set_initialised_listener(AdNotice initialised) = 0;
  virtual void initialise() = 0;

  // None when the service gives no banner view.
  virtual std::shared_ptr<BannerView> create_banner() = 0;

  virtual bool interstitials_supported() const = 0;
  virtual std::shared_ptr<Interstitial> create_interstitial() = 0;

  virtual bool rewarded_supported() const = 0;
  virtual std::shared_ptr<RewardedVideo> create_rewarded() = 0;
};

}  // namespace vm
