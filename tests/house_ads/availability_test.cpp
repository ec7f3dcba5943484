// The house adverts are available only when switched on and given art that
// can be drawn and closed; otherwise the service is one the game sees as
// not available, and says why in the log.

#include <gtest/gtest.h>

#include "tests/house_ads/house_ads_support.hpp"

namespace vm::test {
namespace {

TEST(HouseAdsAvailability, TheSwitchDecidesEverySupportQueryAndWhetherAnythingIsMade) {
  for (bool enabled : {true, false}) {
    SCOPED_TRACE(enabled ? "on" : "off");
    // The switch is given at construction, so each pass needs a rig of its own.
    AdsRig rig(enabled);
    HouseAds& ads = *rig.ads;
    EXPECT_EQ(ads.is_supported(), enabled);
    EXPECT_EQ(ads.admob_supported(), enabled);
    EXPECT_EQ(ads.interstitials_supported(), enabled);
    EXPECT_EQ(ads.rewarded_supported(), enabled);
    EXPECT_EQ(ads.create_banner() != nullptr, enabled);
    EXPECT_EQ(ads.create_interstitial() != nullptr, enabled);
    EXPECT_EQ(ads.create_rewarded() != nullptr, enabled);
    // Creating adverts puts nothing on screen by itself, whichever way the switch stands.
    EXPECT_TRUE(ads.layers().empty());
    EXPECT_TRUE(rig.logged.lines.empty()) << rig.logged.all();  // switching off is no fault
  }
}

TEST(HouseAdsAvailability, ArtThatCannotBeDrawnOrClosedTurnsTheServiceOffAndSaysWhy) {
  const std::string banner = R"("HouseBanner": {"items": [{"shape": "rect", "w": 320, "h": 50, "fill": "#ffffff"}]})";
  const std::string button = R"("Btn": {"items": [{"shape": "rect", "w": 40, "h": 40, "fill": "#ffffff"}]})";
  // The rectangle has a size but no fill, so a button made of it has an area and still draws
  // nothing.
  const std::string blank = R"("Blank": {"items": [{"shape": "rect", "w": 40, "h": 40}]})";
  // Builds a full-screen symbol of four frames. An empty `child` also drops the comma before it,
  // which keeps the JSON valid for the row without a close button.
  auto overlay = [](const std::string& name, const std::string& child) {
    return "\"" + name + R"(": {"frames": 4, "items": [{"shape": "rect", "w": 800, "h": 480, "fill": "#000000"})" +
           (child.empty() ? "" : ", " + child) + "]}";
  };
  const std::string good_child = R"({"clip": "Btn", "name": "closeBtn", "x": 740, "y": 10})";
  const std::string rewarded = overlay("HouseRewarded", good_child);
  struct Row {
    std::string symbols;
    std::string complaint;
  };
  // Each row spoils one thing and keeps the rest usable, so the complaint can be tied to it. In
  // the fourth, a button on frames 1 to 3 of 4 is missing on the last frame, hence "(1..4)" in the
  // message.
  const std::vector<Row> rows{
      {button + ", " + overlay("HouseInterstitial", good_child) + ", " + rewarded,
       "no symbol \"HouseBanner\""},
      {banner + ", " + button + ", " + rewarded, "no symbol \"HouseInterstitial\""},
      {banner + ", " + button + ", " + overlay("HouseInterstitial", "") + ", " + rewarded,
       "symbol \"HouseInterstitial\" has no child named \"closeBtn\""},
      {banner + ", " + button + ", " + overlay("HouseInterstitial", R"({"clip": "Btn", "name": "closeBtn", "frames": [1, 3]})") +
           ", " + rewarded,
       "child \"closeBtn\" does not stand on every frame (1..4)"},
      {banner + ", " + button + ", " + overlay("HouseInterstitial", R"({"clip": "Btn", "name": "closeBtn", "visible": false})") +
           ", " + rewarded,
       "child \"closeBtn\" is created hidden"},
      {banner + ", " + button + ", " + blank + ", " + overlay("HouseInterstitial", good_child) + ", " +
           overlay("HouseRewarded", R"({"clip": "Blank", "name": "closeBtn"})"),
       "symbol \"HouseRewarded\" child \"closeBtn\" (symbol \"Blank\") draws nothing to press"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.complaint);
    // A named local made before the rig, so that it outlives the stage and the service, which are
    // both built from a reference to it.
    const art::Pack pack = pack_of(row.symbols);
    AdsRig rig(true, pack);
    EXPECT_FALSE(rig.ads->is_supported());
    EXPECT_FALSE(rig.ads->admob_supported());
    EXPECT_EQ(rig.ads->create_interstitial(), nullptr);
    EXPECT_TRUE(rig.logged.mentions(row.complaint)) << rig.logged.all();
    // The "." is the last argument that pack_of hands to the loader.
    EXPECT_TRUE(rig.logged.mentions("art pack \".\"")) << rig.logged.all();
    EXPECT_TRUE(rig.logged.mentions("house adverts are off")) << rig.logged.all();
  }
}

TEST(HouseAdsAvailability, TheShippedArtIsUsable) {
  // The defaults of the rig: adverts switched on and the game's own pack.
  AdsRig rig;
  EXPECT_TRUE(rig.ads->admob_supported());
  EXPECT_TRUE(rig.logged.lines.empty()) << rig.logged.all();
}

TEST(HouseAdsAvailability, InitialisationIsAnsweredAfterSetUpAndNeverInsideTheCall) {
  AdsRig rig;
  int initialised = 0;
  rig.ads->set_initialised_listener([&] { ++initialised; });
  // The early call is refused, not kept for later: the count is still 0 here and ends at 1, not 2,
  // after the proper call.
  rig.ads->initialise();  // not set up yet
  rig.ticks(10);
  EXPECT_EQ(initialised, 0);
  EXPECT_TRUE(rig.logged.mentions("before the service was set up")) << rig.logged.all();

  rig.ads->set_up_admob();
  rig.ads->initialise();
  EXPECT_EQ(initialised, 0);
  // One tick short of the answer, so the two checks pin the exact tick. If the wait were 100 ms at
  // 50 ticks a second, the answer would be due on tick 5 and this would run 4.
  rig.ticks(HouseAds::kInitialiseMs * kTicksPerSecond / 1000 - 1);
  EXPECT_EQ(initialised, 0);
  rig.ticks(1);
  EXPECT_EQ(initialised, 1);
}

TEST(HouseAdsAvailability, ASwitchedOffServiceCannotBeSetUpOrInitialised) {
  AdsRig rig(false);
  int initialised = 0;
  rig.ads->set_initialised_listener([&] { ++initialised; });
  rig.ads->set_up_admob();
  // Set-up and initialisation come in the right order here, which leaves the switch as the reason
  // for the silence.
  rig.ads->initialise();
  rig.ticks(10);
  EXPECT_EQ(initialised, 0);
}

}  // namespace
}  // namespace vm::test
