// Loads are answered on virtual time, a fixed delay after the request, for
// every kind of advert; only the latest request of an object is answered.

#include <gtest/gtest.h>

#include <functional>

#include "tests/house_ads/house_ads_support.hpp"

namespace vm::test {
namespace {

// One advert object of any kind, seen through what the tests need of it.
struct Loadable {
  std::function<void()> load;
  std::function<bool()> loaded;  // is_loaded(), or drawn for a banner that was asked to show
};

Loadable make(AdsRig& rig, const std::string& kind, const std::string& unit) {
  if (kind == "interstitial") {
    auto i = rig.interstitial(unit);
    return {[i] { i->load(); }, [i] { return i->is_loaded(); }};
  }
  if (kind == "rewarded") {
    auto r = rig.rewarded(unit);
    return {[r] { r->load(); }, [r] { return r->is_loaded(); }};
  }
  auto b = rig.banner(unit);
  b->show();
  return {[b] { b->load(); }, [&rig, b] { return !rig.ads->layers().empty(); }};
}

TEST(HouseAdsLoading, ALoadIsAnsweredExactlyTheLoadDelayAfterItsRequest) {
  struct Row {
    std::string kind;
    std::string unit;
    Heard answer;
    bool loaded;
  };
  const std::vector<Row> rows{
      {"interstitial", "unit-i", {"loaded"}, true},
      {"interstitial", "", {"error: no unit identifier was set"}, false},
      {"rewarded", "unit-r", {"loaded"}, true},
      {"rewarded", "", {"error: no unit identifier was set"}, false},
      {"banner", "unit-b", {"banner loaded"}, true},
      {"banner", "", {"banner error: no unit identifier was set"}, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.kind + " '" + row.unit + "'");
    AdsRig rig;
    Loadable ad = make(rig, row.kind, row.unit);
    ad.load();
    EXPECT_TRUE(rig.heard.empty());
    rig.ticks(kLoadTicks - 1);
    EXPECT_TRUE(rig.heard.empty());
    EXPECT_FALSE(ad.loaded());
    rig.ticks(1);
    EXPECT_EQ(rig.heard, row.answer);
    EXPECT_EQ(ad.loaded(), row.loaded);
  }
}

TEST(HouseAdsLoading, ANewRequestReplacesOneStillOut) {
  AdsRig rig;
  auto i = rig.interstitial();
  i->load();
  rig.ticks(kLoadTicks / 2);
  i->load();
  rig.ticks(kLoadTicks - kLoadTicks / 2);  // the first request's moment
  EXPECT_TRUE(rig.heard.empty());
  EXPECT_FALSE(i->is_loaded());
  rig.ticks(kLoadTicks);
  EXPECT_EQ(rig.heard, Heard{"loaded"});
  EXPECT_TRUE(i->is_loaded());
}

TEST(HouseAdsLoading, ReloadingALoadedAdvertMakesItUnloadedUntilTheAnswer) {
  AdsRig rig;
  auto r = rig.rewarded();
  r->load();
  rig.ticks(kLoadTicks);
  ASSERT_TRUE(r->is_loaded());
  r->load();
  EXPECT_FALSE(r->is_loaded());
  rig.ticks(kLoadTicks);
  EXPECT_TRUE(r->is_loaded());
  EXPECT_EQ(rig.heard, (Heard{"loaded", "loaded"}));
}

}  // namespace
}  // namespace vm::test
