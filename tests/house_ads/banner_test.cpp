// The banner: drawn in its strip at the bottom centre once shown and
// loaded, gone when destroyed, and taking the presses that land on it.

#include <gtest/gtest.h>

#include "tests/house_ads/house_ads_support.hpp"

namespace vm::test {
namespace {

TEST(HouseAdsBanner, ItIsDrawnInTheBottomCentreStripOnceShownAndLoaded) {
  AdsRig rig;
  auto banner = rig.banner();
  banner->load();
  // Showing before the load is answered is remembered: the banner appears when the load completes,
  // with no second show().
  banner->show();
  EXPECT_TRUE(rig.ads->layers().empty());  // nothing to draw yet
  rig.ticks(kLoadTicks);
  ASSERT_EQ(rig.layer_symbols(), std::vector<std::string>{"HouseBanner"});
  // On the 800 by 480 stage a strip of 320 by 50 at the bottom centre starts at x = (800 - 320) /
  // 2 = 240 and y = 480 - 50 = 430.
  const Rect strip = rig.ads->banner_strip();
  EXPECT_FLOAT_EQ(strip.x, 240);
  EXPECT_FLOAT_EQ(strip.y, 430);
  EXPECT_FLOAT_EQ(strip.w, 320);
  EXPECT_FLOAT_EQ(strip.h, 50);
  const Rect drawn = rig.ads->layers().front()->bounds();
  EXPECT_GE(drawn.x, strip.x);
  EXPECT_GE(drawn.y, strip.y);
  EXPECT_LE(drawn.right(), strip.right());
  EXPECT_LE(drawn.bottom(), strip.bottom());
  // The strip covers 16000 square units, so the drawn part has to cover more than 14400 of them.
  EXPECT_GT(drawn.w * drawn.h, 0.9f * strip.w * strip.h);  // it fills its strip
}

TEST(HouseAdsBanner, ALoadedBannerWaitsForShow) {
  AdsRig rig;
  auto banner = rig.banner();
  banner->load();
  rig.ticks(kLoadTicks);
  EXPECT_EQ(rig.heard, Heard{"banner loaded"});
  EXPECT_TRUE(rig.ads->layers().empty());
  banner->show();
  // No tick in between: a loaded banner is on screen as soon as show() returns.
  EXPECT_EQ(rig.layer_symbols(), std::vector<std::string>{"HouseBanner"});
}

TEST(HouseAdsBanner, DestroyingTakesItAwayAndSilencesItsLoad) {
  struct Row {
    std::string when;
    int ticks_before_destroy;
    Heard heard;
  };
  // The first row destroys the banner before its load is answered, so nothing may be heard; in the
  // second the notice has already come and must not come again.
  const std::vector<Row> rows{{"while loading", 1, {}}, {"on screen", kLoadTicks, {"banner loaded"}}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.when);
    AdsRig rig;
    auto banner = rig.banner();
    banner->load();
    banner->show();
    rig.ticks(row.ticks_before_destroy);
    banner->destroy();
    EXPECT_TRUE(rig.ads->layers().empty());
    rig.ticks(kLoadTicks);
    // A destroyed banner ignores load() and show(), so the list of notices stays as it was.
    banner->load();
    banner->show();
    rig.ticks(kLoadTicks);
    EXPECT_EQ(rig.heard, row.heard);
    EXPECT_TRUE(rig.ads->layers().empty());
  }
}

TEST(HouseAdsBanner, ANewBannerReplacesTheOneDestroyed) {
  AdsRig rig;
  auto first = rig.banner();
  first->load();
  first->show();
  rig.ticks(kLoadTicks);
  const Clip* first_clip = rig.ads->layers().front();
  first->destroy();
  auto second = rig.banner();
  second->load();
  second->show();
  rig.ticks(kLoadTicks);
  // front() needs a layer to be there, so the test stops here without one.
  ASSERT_EQ(rig.ads->layers().size(), 1u);
  EXPECT_NE(rig.ads->layers().front(), first_clip);
}

TEST(HouseAdsBanner, ItTakesThePressesInItsStripAndNoOthers) {
  struct Row {
    Point p;
    bool taken;
  };
  // The strip runs from 240 to 560 across and from 430 to 480 down. The second and third points
  // lie one unit inside opposite corners; the last three miss it by 10 above, left and right.
  const std::vector<Row> rows{{{400, 455}, true},  {{241, 431}, true},  {{559, 479}, true},
                              {{400, 420}, false}, {{230, 455}, false}, {{570, 470}, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.p.x) + "," + std::to_string(row.p.y));
    AdsRig rig;
    auto banner = rig.banner();
    banner->load();
    banner->show();
    rig.ticks(kLoadTicks);
    EXPECT_EQ(rig.pointer(PointerAction::Down, row.p), row.taken);
    // This point is outside the strip for every row, so the answer depends on who took the down
    // event.
    EXPECT_EQ(rig.pointer(PointerAction::Move, {400, 100}), row.taken);  // the gesture stays where it began
    EXPECT_EQ(rig.pointer(PointerAction::Up, row.p), row.taken);
    // The stage handles queued events on its tick, so the press count is right only after it.
    rig.ticks(1);
    EXPECT_EQ(rig.layer_symbols(), std::vector<std::string>{"HouseBanner"});  // a press does not close it
    EXPECT_EQ(rig.stage_presses, row.taken ? 0 : 1);
  }
}

TEST(HouseAdsBanner, WithoutABannerOnScreenItsStripBelongsToTheStage) {
  AdsRig rig;
  auto banner = rig.banner();
  banner->load();  // never shown
  rig.ticks(kLoadTicks);
  rig.tap({400, 455});
  EXPECT_EQ(rig.stage_presses, 1);
}

}  // namespace
}  // namespace vm::test
