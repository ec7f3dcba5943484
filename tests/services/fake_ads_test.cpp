// The fake advertising service answers on virtual time: loads 100 ms after
// the request, shows and closes on the next tick, never inside the call.

#include "platform/fakes/fake_ads.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vm {
namespace {

// Plays advert requests against FakeAds on a virtual clock and compares the notices heard, in
// order, with the expected list. A test makes a request, ticks() moves the clock on and runs what
// has fallen due, and the listeners append to heard. Since answers come from the scheduler, a test
// has to tick before it looks for them. State such as the advert on screen can be read at once,
// ahead of its notice.
struct AdsRig {
  VirtualClock clock;
  // The order of these members matters: the scheduler is built on the clock and the adverts on the
  // scheduler, so each must exist before the next.
  Scheduler scheduler{clock};
  FakeAds ads{scheduler};
  std::vector<std::string> heard;

  void ticks(int n) {
    for (int i = 0; i < n; ++i) {
      // The clock moves first, so that work falling due on this tick runs in it.
      clock.advance_tick();
      scheduler.run_due();
    }
  }
  AdNotice note(std::string what) {
    // The text is captured by value because the notice is called after note() has returned. It
    // also holds this, so the rig must stay where it is.
    return [this, what] { heard.push_back(what); };
  }
  AdErrorNotice error_note(std::string what) {
    return [this, what](const std::string& e) { heard.push_back(what + ": " + e); };
  }
  std::shared_ptr<Interstitial> interstitial(const std::string& unit = "unit-i") {
    auto i = ads.create_interstitial();
    i->set_listeners({note("loaded"), error_note("error"), note("shown"),
                      error_note("failed to show"), note("dismissed")});
    i->set_unit_id(unit);
    return i;
  }
  std::shared_ptr<RewardedVideo> rewarded() {
    auto r = ads.create_rewarded();
    // A rewarded video has no listener for a failed show, so that failure arrives as "error".
    r->set_listeners({note("loaded"), error_note("error"), note("shown"), note("dismissed")});
    r->set_unit_id("unit-r");
    return r;
  }
};

using Heard = std::vector<std::string>;

TEST(FakeAds, ALoadIsAnsweredExactly100msAfterItsRequest) {
  struct Row {
    bool fill;
    std::string unit;
    Heard answer;
    bool loaded;
  };
  const std::vector<Row> rows{
      {true, "unit-i", {"loaded"}, true},
      {false, "unit-i", {"error: no fill"}, false},
      {true, "", {"error: no unit identifier was set"}, false},
  };
  for (const auto& row : rows) {
    AdsRig rig;
    rig.ads.set_fill(row.fill);
    auto i = rig.interstitial(row.unit);
    i->load();
    // A tick is a thirtieth of a second: two fall short of the 100 ms and the third reaches it.
    rig.ticks(2);  // 66 ms
    EXPECT_TRUE(rig.heard.empty());
    EXPECT_FALSE(i->is_loaded());
    rig.ticks(1);  // 100 ms
    EXPECT_EQ(rig.heard, row.answer);
    EXPECT_EQ(i->is_loaded(), row.loaded);
    // The request is counted even when its answer is an error.
    EXPECT_EQ(rig.ads.load_requests(AdKind::Interstitial), 1);
  }
}

TEST(FakeAds, AnInterstitialIsShownOnTheNextTickAndDismissedByClose) {
  AdsRig rig;
  auto i = rig.interstitial();
  i->load();
  rig.ticks(3);
  i->show();
  EXPECT_EQ(rig.heard, Heard{"loaded"});  // not from inside show()
  // The advert takes the screen inside show(); only the notice waits for the next tick.
  EXPECT_EQ(rig.ads.advert_on_screen(), "interstitial");
  EXPECT_FALSE(i->is_loaded());  // a shown advert is used up
  rig.ticks(1);
  EXPECT_EQ(rig.heard, (Heard{"loaded", "shown"}));
  EXPECT_TRUE(rig.ads.close());
  EXPECT_EQ(rig.ads.advert_on_screen(), "none");
  rig.ticks(1);
  EXPECT_EQ(rig.heard, (Heard{"loaded", "shown", "dismissed"}));
  // With nothing left on screen there is nothing to close.
  EXPECT_FALSE(rig.ads.close());
  EXPECT_EQ(rig.ads.shows(AdKind::Interstitial), 1);
}

TEST(FakeAds, AShowThatCannotGoAheadReportsFailureToShow) {
  AdsRig rig;
  auto first = rig.interstitial();
  auto second = rig.interstitial();
  second->show();  // nothing loaded
  first->load();
  second->load();
  rig.ticks(3);
  first->show();
  second->show();  // the first is on screen
  rig.ticks(1);
  // The first failure comes ahead of the loads because it is due on the next tick, while they take
  // 100 ms. The two loads are answered in the order they were requested.
  EXPECT_EQ(rig.heard, (Heard{"failed to show: no advert has loaded", "loaded", "loaded", "shown",
                              "failed to show: another advert is on screen"}));
  // A refused show does not use the advert up, so it can still be shown later.
  EXPECT_TRUE(second->is_loaded());
}

TEST(FakeAds, DestroyingSilencesPendingAnswersAndTakesTheAdvertOffScreen) {
  AdsRig rig;
  auto pending = rig.interstitial();
  pending->load();
  pending->destroy();
  auto shown = rig.interstitial();
  shown->load();
  rig.ticks(3);
  shown->show();
  shown->destroy();
  EXPECT_EQ(rig.ads.advert_on_screen(), "none");
  pending->load();  // a destroyed object takes no more requests
  rig.ticks(5);
  // Both notices belong to the second object. Its "shown" was already on its way when destroy()
  // was called and is still heard, but no "dismissed" follows. The first object's load is never
  // answered.
  EXPECT_EQ(rig.heard, (Heard{"loaded", "shown"}));
  EXPECT_FALSE(pending->is_loaded());
  EXPECT_EQ(rig.ads.destroyed(AdKind::Interstitial), 2);
}

TEST(FakeAds, ALaterLoadReplacesOneStillOut) {
  AdsRig rig;
  auto i = rig.interstitial();
  i->load();
  rig.ticks(1);
  i->load();
  // The first request was made at tick 0 and due at tick 3; the second, made at tick 1, moves the
  // answer to tick 4.
  rig.ticks(2);  // the first answer would be due now
  EXPECT_TRUE(rig.heard.empty());
  rig.ticks(1);  // 100 ms after the second request
  EXPECT_EQ(rig.heard, Heard{"loaded"});
  // Further ticks would bring out a late answer to the first request.
  rig.ticks(6);
  EXPECT_EQ(rig.heard, Heard{"loaded"});
  EXPECT_EQ(rig.ads.load_requests(AdKind::Interstitial), 2);
}

TEST(FakeAds, DroppedObjectsAndADroppedServiceNotifyNoMore) {
  VirtualClock clock;
  Scheduler scheduler{clock};
  int heard = 0;
  std::shared_ptr<Interstitial> kept;
  {
    // The service lives in an inner scope and ends before its answers are due, while the scheduler
    // outlives it and still runs.
    FakeAds ads(scheduler);
    auto dropped = ads.create_interstitial();
    dropped->set_listeners({[&] { ++heard; }, {}, {}, {}, {}});
    dropped->set_unit_id("u");
    dropped->load();
    // This object is held outside the scope, so it outlives its service; the one above goes with
    // the scope.
    kept = ads.create_interstitial();
    kept->set_listeners({[&] { ++heard; }, {}, {}, {}, {}});
    kept->set_unit_id("u");
    kept->load();
  }
  for (int i = 0; i < 6; ++i) {
    clock.advance_tick();
    scheduler.run_due();
  }
  EXPECT_EQ(heard, 0);
  // Calls on an object whose service has gone must do nothing.
  kept->load();
  kept->show();
  EXPECT_FALSE(kept->is_loaded());
}

TEST(FakeAds, TheBannerShowsOnceLoadedUntilDestroyed) {
  AdsRig rig;
  auto banner = rig.ads.create_banner();
  ASSERT_TRUE(banner);
  banner->set_listeners({rig.note("banner loaded"), rig.error_note("banner error")});
  banner->set_unit_id("unit-b");
  banner->set_adaptive_size();
  banner->place_bottom_centre();
  banner->load();
  // Showing before the load is answered is remembered: the banner appears once the load succeeds,
  // with no second call.
  banner->show();
  EXPECT_FALSE(rig.ads.banner_shown());
  rig.ticks(3);
  EXPECT_TRUE(rig.ads.banner_shown());
  EXPECT_EQ(rig.ads.last_unit_id(AdKind::Banner), "unit-b");
  banner->destroy();
  EXPECT_FALSE(rig.ads.banner_shown());

  rig.ads.set_fill(false);
  auto empty = rig.ads.create_banner();
  empty->set_listeners({rig.note("banner loaded"), rig.error_note("banner error")});
  empty->set_unit_id("unit-b");
  empty->load();
  empty->show();
  rig.ticks(3);
  EXPECT_FALSE(rig.ads.banner_shown());
  EXPECT_EQ(rig.heard, (Heard{"banner loaded", "banner error: no fill"}));

  rig.ads.set_banner_gives_none(true);
  EXPECT_EQ(rig.ads.create_banner(), nullptr);
  // The request that gave no banner is not counted as one created.
  EXPECT_EQ(rig.ads.created(AdKind::Banner), 2);
  EXPECT_EQ(rig.ads.load_requests(AdKind::Banner), 2);
}

TEST(FakeAds, ARewardedVideoIsShownAndDismissedWithoutAReward) {
  AdsRig rig;
  auto r = rig.rewarded();
  r->show();  // not loaded
  r->load();
  rig.ticks(3);
  ASSERT_TRUE(r->is_loaded());
  r->show();
  EXPECT_EQ(rig.ads.advert_on_screen(), "rewarded");
  rig.ticks(1);
  rig.ads.close();
  rig.ticks(1);
  // No notice comes between "shown" and "dismissed", so the game hears of no reward.
  EXPECT_EQ(rig.heard,
            (Heard{"error: no advert has loaded", "loaded", "shown", "dismissed"}));
  EXPECT_EQ(rig.ads.shows(AdKind::Rewarded), 1);
}

TEST(FakeAds, InitialisationIsAnsweredAfterSetUp) {
  AdsRig rig;
  rig.ads.set_initialised_listener(rig.note("initialised"));
  rig.ads.initialise();  // before set-up: ignored
  rig.ticks(3);
  // The call before set-up was dropped, not kept for later: even 100 ms on, nothing is heard.
  EXPECT_TRUE(rig.heard.empty());
  rig.ads.set_up_admob();
  rig.ads.initialise();
  rig.ticks(2);
  EXPECT_FALSE(rig.ads.initialised());
  rig.ticks(1);
  EXPECT_TRUE(rig.ads.initialised());
  EXPECT_EQ(rig.heard, Heard{"initialised"});
}

TEST(FakeAds, SwitchedOffItIsAServiceThatIsNotAvailable) {
  struct Row {
    bool available, admob;
    bool supported, admob_supported, banner, full_screen;
  };
  // In these rows a banner needs only the service, while the full-screen kinds need the network
  // too. With the service off, the network flag makes no difference.
  const std::vector<Row> rows{
      {true, true, true, true, true, true},
      {true, false, true, false, true, false},  // the service runs, the network does not
      {false, true, false, false, false, false},
  };
  for (const auto& row : rows) {
    AdsRig rig;
    rig.ads.set_available(row.available);
    rig.ads.set_admob_supported(row.admob);
    EXPECT_EQ(rig.ads.is_supported(), row.supported);
    EXPECT_EQ(rig.ads.admob_supported(), row.admob_supported);
    EXPECT_EQ(rig.ads.interstitials_supported(), row.full_screen);
    EXPECT_EQ(rig.ads.rewarded_supported(), row.full_screen);
    EXPECT_EQ(rig.ads.create_banner() != nullptr, row.banner);
    EXPECT_EQ(rig.ads.create_interstitial() != nullptr, row.full_screen);
    EXPECT_EQ(rig.ads.create_rewarded() != nullptr, row.full_screen);
  }
}

TEST(FakeAds, AdvertsLoadedBeforeTheServiceWentAwayCannotBeShown) {
  AdsRig rig;
  auto i = rig.interstitial();
  i->load();
  rig.ticks(3);
  rig.ads.set_available(false);
  // Availability is checked again at show time, so having loaded earlier is not enough.
  i->show();
  rig.ticks(1);
  EXPECT_EQ(rig.ads.advert_on_screen(), "none");
  EXPECT_EQ(rig.heard,
            (Heard{"loaded", "failed to show: the advertising service is not available"}));
}

}  // namespace
}  // namespace vm
