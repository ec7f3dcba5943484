// Interstitials and rewarded videos cover the stage once shown, take every
// press while they are up and go when the player presses their close
// control, with each notification on a later tick than the call or press.

#include <gtest/gtest.h>

#include "tests/house_ads/house_ads_support.hpp"

namespace vm::test {
namespace {

// Either full-screen kind, loaded and ready to show.
struct FullScreenAd {
  std::string kind;
  std::string symbol;
  std::function<void()> show;
  std::function<bool()> loaded;
  // Untyped shared owner of the advert object, so one struct can hold either kind; the callables
  // above hold their own shares of it.
  std::shared_ptr<const void> keep;
};

// Requests the advert and runs the rig for exactly kLoadTicks, the delay after which a load is
// answered. Time passes for the whole rig, so other requests still out may be answered too, and
// "loaded" is left in rig.heard: a test that compares what was heard afterwards has to clear it
// first.
FullScreenAd loaded_ad(AdsRig& rig, const std::string& kind) {
  if (kind == "interstitial") {
    auto i = rig.interstitial();
    i->load();
    rig.ticks(kLoadTicks);
    return {kind, "HouseInterstitial", [i] { i->show(); }, [i] { return i->is_loaded(); }, i};
  }
  auto r = rig.rewarded();
  r->load();
  rig.ticks(kLoadTicks);
  return {kind, "HouseRewarded", [r] { r->show(); }, [r] { return r->is_loaded(); }, r};
}

const std::vector<std::string> kKinds{"interstitial", "rewarded"};

TEST(HouseAdsOverlay, AShownAdvertCoversTheStageAndIsUsedUp) {
  for (const auto& kind : kKinds) {
    SCOPED_TRACE(kind);
    AdsRig rig;
    FullScreenAd ad = loaded_ad(rig, kind);
    // Drops the "loaded" that loaded_ad() left behind, so that the list below can hold "shown"
    // alone.
    rig.heard.clear();
    ad.show();
    EXPECT_TRUE(rig.heard.empty());  // not from inside show()
    // The layer is there as soon as show() returns; just the notification waits for the next tick.
    EXPECT_EQ(rig.layer_symbols(), std::vector<std::string>{ad.symbol});
    EXPECT_EQ(rig.ads->advert_on_screen(), kind);
    // Showing spends the load: a second show would need a new load() and its delay.
    EXPECT_FALSE(ad.loaded());
    // Compared by inequality because the advert may reach past the 800 by 480 stage, but may not
    // leave an edge of it bare.
    const Rect area = rig.overlay()->bounds();
    EXPECT_LE(area.x, 0.0f);
    EXPECT_LE(area.y, 0.0f);
    EXPECT_GE(area.right(), 800.0f);
    EXPECT_GE(area.bottom(), 480.0f);
    rig.ticks(1);
    EXPECT_EQ(rig.heard, Heard{"shown"});
  }
}

TEST(HouseAdsOverlay, APressOnTheCloseControlDismissesTheAdvert) {
  for (const auto& kind : kKinds) {
    SCOPED_TRACE(kind);
    AdsRig rig;
    FullScreenAd ad = loaded_ad(rig, kind);
    ad.show();
    rig.ticks(1);
    rig.heard.clear();
    // Read while the advert is still up, since the release below takes the overlay away.
    const Point close = rig.close_centre();
    EXPECT_TRUE(rig.pointer(PointerAction::Down, close));
    EXPECT_TRUE(rig.pointer(PointerAction::Up, close));
    // The release itself removes the layer, before any tick runs; "dismissed" follows one tick
    // later.
    EXPECT_TRUE(rig.ads->layers().empty());
    EXPECT_EQ(rig.ads->advert_on_screen(), "none");
    EXPECT_TRUE(rig.heard.empty());  // not from inside the press
    rig.ticks(1);
    EXPECT_EQ(rig.heard, Heard{"dismissed"});
    EXPECT_EQ(rig.stage_presses, 0);
  }
}

// Where the Down and the Up land decides the outcome: for "slid off", a Down on the control
// followed by an Up at (400, 240) leaves the advert up.
TEST(HouseAdsOverlay, OnlyADownAndAnUpBothOnTheCloseControlClose) {
  struct Row {
    std::string what;
    bool down_on_close, up_on_close, closes;
  };
  const std::vector<Row> rows{
      {"both on it", true, true, true},
      {"slid off", true, false, false},
      {"slid on", false, true, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    AdsRig rig;
    FullScreenAd ad = loaded_ad(rig, "interstitial");
    ad.show();
    const Point close = rig.close_centre();
    const Point elsewhere{400, 240};
    rig.pointer(PointerAction::Down, row.down_on_close ? close : elsewhere);
    // Each row moves through this point between its two ends, so the row that closes also shows
    // that a move in between does not cancel the press.
    rig.pointer(PointerAction::Move, {600, 100});
    rig.pointer(PointerAction::Up, row.up_on_close ? close : elsewhere);
    EXPECT_EQ(rig.ads->advert_on_screen() == "none", row.closes);
  }
}

TEST(HouseAdsOverlay, PressesAnywhereOnAnAdvertNeverReachTheStage) {
  // The middle, a point just inside two opposite corners, and spots near the bottom and right
  // edges. None may lie on the close control, because the advert must still be up after the loop.
  const std::vector<Point> points{{400, 240}, {1, 1}, {799, 479}, {400, 455}, {20, 470}, {780, 240}};
  for (const auto& kind : kKinds) {
    SCOPED_TRACE(kind);
    AdsRig rig;
    auto banner = rig.banner();
    // Asked for before the advert's load, so it is answered while loaded_ad() waits and is already
    // drawn when the advert comes up over it.
    banner->load();
    banner->show();
    FullScreenAd ad = loaded_ad(rig, kind);
    ad.show();
    ASSERT_EQ(rig.layer_symbols(), (std::vector<std::string>{"HouseBanner", ad.symbol}));
    for (Point p : points) {
      EXPECT_TRUE(rig.pointer(PointerAction::Down, p)) << p.x << "," << p.y;
      EXPECT_TRUE(rig.pointer(PointerAction::Move, p));
      EXPECT_TRUE(rig.pointer(PointerAction::Up, p));
      rig.ticks(1);
    }
    EXPECT_EQ(rig.stage_presses, 0);
    EXPECT_EQ(rig.ads->advert_on_screen(), kind);

    // This tap closes the advert and must not count for the stage; the next one does, which takes
    // the count from 0 to exactly 1.
    rig.tap(rig.close_centre());
    rig.tap({400, 240});
    EXPECT_EQ(rig.stage_presses, 1);  // the stage has its presses back
  }
}

TEST(HouseAdsOverlay, AGestureTheAdvertTookStaysWithItWhenTheAdvertGoesMidway) {
  AdsRig rig;
  auto i = rig.interstitial();
  i->load();
  rig.ticks(kLoadTicks);
  i->show();
  EXPECT_TRUE(rig.pointer(PointerAction::Down, {400, 240}));
  // Takes the advert away between the Down and the Up. The rest of the gesture must still be
  // swallowed, or the stage would get a Move and an Up whose Down it never saw.
  i->destroy();
  EXPECT_TRUE(rig.pointer(PointerAction::Move, {400, 240}));
  EXPECT_TRUE(rig.pointer(PointerAction::Up, {400, 240}));
  rig.ticks(1);
  EXPECT_EQ(rig.stage_presses, 0);
  rig.tap({400, 240});  // the next gesture is the stage's
  EXPECT_EQ(rig.stage_presses, 1);
}

TEST(HouseAdsOverlay, AShowThatCannotGoAheadIsRefusedOnALaterTick) {
  AdsRig rig;
  auto not_loaded = rig.interstitial();
  auto rewarded = rig.rewarded();
  not_loaded->show();
  rewarded->show();
  EXPECT_TRUE(rig.heard.empty());
  rig.ticks(1);
  // The two kinds word a refusal differently: an interstitial says "failed to show", a rewarded
  // video a plain "error". The answers come in the order of the show() calls.
  EXPECT_EQ(rig.heard, (Heard{"failed to show: no advert has loaded", "error: no advert has loaded"}));
  EXPECT_TRUE(rig.ads->layers().empty());

  FullScreenAd first = loaded_ad(rig, "interstitial");
  // Loading the second runs the rig for another kLoadTicks, during which the first stays loaded
  // and unshown.
  FullScreenAd second = loaded_ad(rig, "rewarded");
  rig.heard.clear();
  first.show();
  second.show();
  rig.ticks(1);
  EXPECT_EQ(rig.heard, (Heard{"shown", "error: another advert is on screen"}));
  EXPECT_EQ(rig.ads->advert_on_screen(), "interstitial");
  // A refused show does not spend the load, unlike one that goes ahead.
  EXPECT_TRUE(second.loaded());  // still there for a later show
}

TEST(HouseAdsOverlay, TheAdvertsAnimateOnlyAsTheServiceTicks) {
  AdsRig rig;
  FullScreenAd ad = loaded_ad(rig, "rewarded");
  ad.show();
  const int start = rig.overlay()->current_frame();
  // Runs the stage alone, without the advert service, so the frame must stand still; rig.ticks()
  // below moves it one frame a tick, five in all.
  rig.stage.run_ticks(5);
  EXPECT_EQ(rig.overlay()->current_frame(), start);
  rig.ticks(5);
  EXPECT_EQ(rig.overlay()->current_frame(), start + 5);
}

TEST(HouseAdsOverlay, EachShowStartsTheAdvertFromItsFirstFrame) {
  AdsRig rig;
  FullScreenAd ad = loaded_ad(rig, "interstitial");
  ad.show();
  rig.ticks(7);
  rig.tap(rig.close_centre());
  // A new load is needed because the first show used up the earlier one.
  FullScreenAd again = loaded_ad(rig, "interstitial");
  again.show();
  // Read before any tick follows the show, so a frame other than 1 would be left over from the
  // seven ticks of the first showing.
  EXPECT_EQ(rig.overlay()->current_frame(), 1);
}

}  // namespace
}  // namespace vm::test
