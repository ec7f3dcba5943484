// The end of an advert object, or of the service, ends everything it had
// under way: no notification comes afterwards and nothing stays on screen.

#include <gtest/gtest.h>

#include "tests/house_ads/house_ads_support.hpp"

namespace vm::test {
namespace {

TEST(HouseAdsLifetime, ADestroyedInterstitialNotifiesNothingMore) {
  struct Row {
    std::string when;
    int ticks_before_show;  // -1: never shown
    int ticks_after_show;
    Heard heard;
  };
  // The second row destroys the advert between show() and the next tick, and the third one tick
  // later; that single tick decides whether "shown" is heard.
  const std::vector<Row> rows{
      {"while loading", -1, 0, {}},
      {"before its shown notification", kLoadTicks, 0, {"loaded"}},
      {"on screen", kLoadTicks, 1, {"loaded", "shown"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.when);
    AdsRig rig;
    auto i = rig.interstitial();
    i->load();
    if (row.ticks_before_show >= 0) {
      rig.ticks(row.ticks_before_show);
      i->show();
      rig.ticks(row.ticks_after_show);
    } else {
      rig.ticks(1);
    }
    i->destroy();
    EXPECT_TRUE(rig.ads->layers().empty());
    EXPECT_FALSE(i->is_loaded());
    // Neither call may bring the advert back, and the wait of twice the load time would let a new
    // load be answered.
    i->load();
    i->show();
    rig.ticks(2 * kLoadTicks);
    EXPECT_EQ(rig.heard, row.heard);
    EXPECT_TRUE(rig.ads->layers().empty());
  }
}

TEST(HouseAdsLifetime, ADroppedServiceRunsNothingOfWhatItHadUnderWay) {
  AdsRig rig;
  int initialised = 0;
  rig.ads->set_initialised_listener([&] { ++initialised; });
  rig.ads->set_up_admob();
  rig.ads->initialise();
  auto i = rig.interstitial();
  auto r = rig.rewarded();
  auto b = rig.banner();
  i->load();
  r->load();
  b->load();
  const std::size_t tasks = rig.stage.scheduler().task_count();
  // One task for the initialisation and one for each of the three loads, which proves that there
  // is something to cut off.
  EXPECT_GE(tasks, 4u);
  // The three advert objects are still held here, so the calls on them below run without a service
  // behind them.
  rig.ads.reset();
  rig.ticks(2 * kLoadTicks);
  EXPECT_EQ(initialised, 0);
  EXPECT_TRUE(rig.heard.empty());
  // The objects outlive their service quietly.
  i->load();
  i->show();
  i->destroy();
  r->load();
  r->show();
  b->load();
  b->show();
  b->destroy();
  rig.ticks(2 * kLoadTicks);
  EXPECT_TRUE(rig.heard.empty());
}

TEST(HouseAdsLifetime, AnAdvertWhoseObjectIsDroppedLeavesTheStage) {
  AdsRig rig;
  auto r = rig.rewarded();
  r->load();
  rig.ticks(kLoadTicks);
  r->show();
  rig.ticks(1);
  ASSERT_EQ(rig.ads->advert_on_screen(), "rewarded");
  // Dropping the last owner works without destroy(), and "dismissed" is not sent, as the list at
  // the end shows.
  r.reset();
  EXPECT_TRUE(rig.ads->layers().empty());
  EXPECT_EQ(rig.ads->advert_on_screen(), "none");
  // The middle of the screen, where a full-screen advert still in place would take the tap.
  rig.tap({400, 240});
  EXPECT_EQ(rig.stage_presses, 1);
  EXPECT_EQ(rig.heard, (Heard{"loaded", "shown"}));
}

TEST(HouseAdsLifetime, ADroppedBannerIsNoLongerDrawn) {
  AdsRig rig;
  auto b = rig.banner();
  b->load();
  b->show();
  rig.ticks(kLoadTicks);
  ASSERT_EQ(rig.ads->layers().size(), 1u);
  // No tick follows, so the layer has to go in the same step as its object.
  b.reset();
  EXPECT_TRUE(rig.ads->layers().empty());
}

}  // namespace
}  // namespace vm::test
