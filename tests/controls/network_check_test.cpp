// The network check: play pauses at once when no interface is active, the
// popup follows a second later only if the network is still gone and a room
// is still shown, and the return of the network lifts the pause.

#include <optional>
#include <string>
#include <vector>

#include "controls/controls_support.hpp"

namespace vm::test {
namespace {

TEST_F(ControlsTest, LosingTheNetworkInARoomPausesAtOnceAndShowsThePopupASecondLater) {
  start_play();
  seconds(1);
  network.set_up(false);
  EXPECT_TRUE(flags().gameInterPause);
  EXPECT_FALSE(controls->hasWifi());
  // 966 and 34 ms add up to the full second, so the popup is checked on both sides of its due
  // time.
  ms(966);
  EXPECT_FALSE(shown("popUp"));
  EXPECT_EQ(sound.stop_all_count(), 0);
  ms(34);
  EXPECT_TRUE(shown("popUp"));
  EXPECT_EQ(sound.stop_all_count(), 1);
  seconds(5);
  // Only the second before the loss counted: 7 points, and 480 - 1 = 479. The six seconds since
  // then added nothing.
  EXPECT_EQ(counters().Score, 7);
  EXPECT_EQ(counters().TIMECNT, 479);
}

TEST_F(ControlsTest, TheNetworkBackHidesThePopupRenewsTheBannerAndCountsAgain) {
  start_play();
  network.set_up(false);
  seconds(2);
  ASSERT_TRUE(shown("popUp"));
  network.set_up(true);
  EXPECT_FALSE(shown("popUp"));
  EXPECT_FALSE(flags().gameInterPause);
  EXPECT_EQ(root.count("destroyAd"), 1);
  EXPECT_EQ(root.count("banner_new"), 1);
  seconds(2);
  // The two offline seconds gave no points, so 14 comes entirely from the two seconds after the
  // return.
  EXPECT_EQ(counters().Score, 14);
  // A network that was never lost renews nothing.
  network.notify();
  EXPECT_EQ(root.count("banner_new"), 1);
}

TEST_F(ControlsTest, ANetworkBackWithinTheSecondShowsNoPopup) {
  start_play();
  network.set_up(false);
  ms(500);
  network.set_up(true);
  seconds(2);
  EXPECT_FALSE(shown("popUp"));
  EXPECT_EQ(sound.stop_all_count(), 0);
  // The half second offline costs no points: two counted seconds give 2 x 7.
  EXPECT_EQ(counters().Score, 14);
}

TEST_F(ControlsTest, NoPopupWhenTheRoomsAreLeftWithinTheSecond) {
  start_play();
  network.set_up(false);
  ms(500);
  level->goto_and_stop(engine::kFinalPage);
  // 500 + 600 ms passes the one-second mark, so a popup still pending would have come due by now.
  ms(600);
  EXPECT_EQ(sound.stop_all_count(), 0);
  // The final page has no popup clip at all, so the untouched sound count above is the real
  // evidence that nothing ran.
  EXPECT_EQ(clip("popUp"), nullptr);
}

TEST_F(ControlsTest, ARoomChangeWhileOfflineHidesThePopupAndShowsItAgainASecondLater) {
  start_play();
  network.set_up(false);
  seconds(2);
  ASSERT_TRUE(shown("popUp"));
  // Entering a room arms the controls again, which hides the popup and starts a new one-second
  // wait while the network is still down.
  enter(3);
  EXPECT_FALSE(clip("popUp")->visible());
  ms(1000);
  EXPECT_TRUE(shown("popUp"));
}

TEST_F(ControlsTest, OnThePlayPageALostNetworkNeitherPausesNorShowsAPopup) {
  level->goto_and_stop(1);
  // Called directly because enter() is not used here; frame 1 is not a room, so the lost network
  // must leave the pause flag alone.
  controls->INTERNETCHECKFUN();
  network.set_up(false);
  seconds(2);
  EXPECT_FALSE(flags().gameInterPause);
  EXPECT_EQ(sound.stop_all_count(), 0);
}

// An empty optional means two things here. In before it skips that step altogether; in now it is
// passed on, as a system that cannot list its interfaces. An empty list is a real answer and means
// offline.
struct Listing {
  const char* what;
  std::optional<std::vector<NetInterface>> before;  // the answer standing before
  std::optional<std::vector<NetInterface>> now;
  bool online;
};

TEST_F(ControlsTest, TheAnswerFollowsTheInterfaceList) {
  using List = std::vector<NetInterface>;
  const List up{{"wlan0", true}};
  const std::vector<Listing> listings = {
      {"one active", std::nullopt, up, true},
      {"an active one after inactive ones", std::nullopt, List{{"lo", false}, {"eth0", false}, {"rmnet0", true}}, true},
      {"none active", up, List{{"wlan0", false}, {"eth0", false}}, false},
      {"an empty list is no network", up, List{}, false},
      {"unlisted at the first check", std::nullopt, std::nullopt, false},
      {"unlisted later keeps the answer", up, std::nullopt, true},
  };
  for (const Listing& l : listings) {
    SCOPED_TRACE(l.what);
    // The new controls are built before the assignment destroys the old ones, so both exist for a
    // moment.
    controls = make_controls();
    start_play();
    if (l.before) network.set_interfaces(l.before);
    network.set_interfaces(l.now);
    EXPECT_EQ(controls->hasWifi(), l.online);
    EXPECT_EQ(flags().gameInterPause, !l.online);
    // The flags live in the root, which outlasts each pair of controls, so a pause left raised
    // here would leak into the next row.
    flags().gameInterPause = false;
  }
}

}  // namespace
}  // namespace vm::test
