/*
 * Plays short command scripts against the small test game and lets the scripts' own expect lines
 * do the checking. Each test hands its script to passes(), which runs it in-process and compares
 * the summary line with the number of expects given beside the script. Commands in a script share
 * one running game, so their order matters. Googletest builds a new fixture object per test, so
 * saved records don't leak from one test to another.
 */
#include <gtest/gtest.h>

#include "tests/driver/driver_support.hpp"

namespace vm::test {
namespace {

class DriverCommands : public ::testing::Test {
 protected:
  // Runs a script whose every expect should pass; returns the output.
  std::string passes(const std::string& script, int expects, app::DriverSettings settings = {}) {
    // stores belongs to the fixture and not to the run, so a record saved before a restart command
    // can still be read after it.
    Outcome o = run_script_text(script, stores, settings);
    EXPECT_EQ(o.code, 0) << o.out << o.err;
    // The count guards against a script that checks less than it seems to: an expect lost to a
    // comment or an early stop changes the summary even when nothing failed.
    EXPECT_EQ(last_line(o.out), std::to_string(expects) + " passed, 0 failed") << o.out << o.err;
    return o.out;
  }
  MemoryStoreProvider stores;
};

TEST_F(DriverCommands, PressAimsAtTheCentreAndWhatIsOnTopTakesIt) {
  passes(R"(
    expect screen == a1
    expect exists badge == false
    press playBtn
    expect screen == a2
    expect exists badge == true
    expect sounds == 1
    press under          # the clip "over" covers it
    expect flag 8 == true
    expect flag 9 == false
  )", 7);
}

TEST_F(DriverCommands, PointerCommandsUseStageCoordinates) {
  passes(R"(
    tap 70 40
    expect screen == a2
    down 340 280
    up 10 10            # released elsewhere: no press
    expect label door == shut
    down 340 280
    move 350 290
    up 340 280
    expect label door == open
    expect frame door == 2
  )", 4);
}

// The drag lasts 1 + 10 + 5 + 1 = 17 ticks, which moves the spinner from frame 1 to 18. The game
// puts md1 at the pointer minus 670,120, so -330,160 means that the pointer ended at 340,280.
TEST_F(DriverCommands, DragTakesItsTicksAndEndsOverTheTarget) {
  passes(R"(
    expect frame spinner == 1
    drag 1 door/hitMc
    expect flag 1 == true
    expect pos md1 == -330,160
    expect frame spinner == 18    # 1 down + 10 moves + 5 held + 1 up
  )", 4);
}

// The door's delay is 1000 ms, split here as 966 + 34 to catch the flag still false just before it
// falls due and true once it has. The closing zero counts must be accepted as doing nothing.
TEST_F(DriverCommands, WaitAndTicksRunTheVirtualClock) {
  passes(R"(
    ticks 15
    expect frame spinner == 16
    expect label spinner == a2
    wait 500
    expect frame spinner == 1     # 30 frames on: round to the start
    press door/hitMc
    wait 966
    expect flag 2 == false
    wait 34
    expect flag 2 == true
    ticks 0
    wait 0
  )", 5);
}

TEST_F(DriverCommands, KeysLifeCycleAndNetworkReachTheGame) {
  passes(R"(
    expect browser == none
    key menu
    expect browser == https://example.com/vellmoor/walkthrough/level1
    expect visible popUp == false
    key search
    expect visible popUp == true
    expect visible popUp/okBtn == true
    app background
    app foreground
    expect events == deactivate,activate,stage-activate
    network down
    network up
    expect events == deactivate,activate,stage-activate,net-down,net-up
    expect exited == false
    key back
    expect exited == true
  )", 9);
}

// Loading isn't immediate, hence the "none" straight after the press. With fill off the request
// fails and no advert appears; turning it on again lets the next press succeed.
TEST_F(DriverCommands, AdvertsLoadAfterAHundredMillisecondsAndClose) {
  passes(R"(
    expect banner == none
    wait 200
    expect banner == shown
    press shelf/hitMc
    expect advert == none
    wait 200
    expect advert == interstitial
    ad close
    ticks 1
    expect advert == none
    expect events == dismissed
    ads fill off
    press shelf/hitMc
    wait 200
    expect advert == none
    ads fill on
    press shelf/hitMc
    wait 200
    expect advert == interstitial
  )", 8);
}

TEST_F(DriverCommands, AdsOffMeansNoServiceAtAll) {
  app::DriverSettings settings;
  settings.ads_available = false;
  passes(R"(
    wait 200
    expect banner == none
    press shelf/hitMc
    wait 200
    expect advert == none
  )", 2, settings);
}

// HIT_ID_ARR is saved as an empty string followed by flags 1 and 2. The drag sets flag 1 and the
// door was never pressed, giving ["",true,false]. The spaced-out variant shows that values are
// compared as JSON and not as text.
TEST_F(DriverCommands, StoresAnswerEmptyRecordOrAKeyAsJson) {
  passes(R"(
    expect store Vellmoor_01 == empty
    drag 1 door/hitMc
    app background                 # the test game saves here
    expect store Vellmoor_01 == record
    expect store Vellmoor_01 LEVEL == 1
    expect store Vellmoor_01 HIT_ID_ARR == ["",true,false]
    expect store Vellmoor_01 HIT_ID_ARR == [ "", true, false ]
    expect store Vellmoor_01 HIT_ID_ARR != ["",false,false]
    expect store Vellmoor_01 MISSING == none
    expect store Vellmoor_02 == empty
  )", 8);
}

TEST_F(DriverCommands, RestartKeepsTheStoresAndTheDeviceOnly) {
  app::DriverSettings settings;
  passes(R"(
    press playBtn
    key menu
    app background
    network down
    key back
    expect exited == true
    wait 1000                      # the app has ended: nothing runs
    press door/hitMc
    expect label door == shut
    expect screen == a2
    restart
    expect exited == false
    expect screen == a1
    expect browser == none
    expect sounds == 0
    expect events == -
    expect store Vellmoor_01 == record
    expect net == down             # the device kept its network state
    network up
    expect events == net-up
    restart
    restart
    expect screen == a1
    expect net == up
  )", 13, settings);
}

TEST_F(DriverCommands, EchoPrintsQueryAndValue) {
  std::string out = passes(R"(
    echo pos board
    echo text board
    echo text board/scoreTxt
    echo lock
    echo level
    echo store Vellmoor_01
  )", 0);
  // Echo lines don't count as checks, so the summary stays at zero. The test game answers level
  // itself but doesn't know lock, so that answer comes from the driver's side.
  EXPECT_EQ(out,
            "pos board: 400,20.5\ntext board: 0\ntext board/scoreTxt: 0\nlock: off\nlevel: 1\n"
            "store Vellmoor_01: empty\n0 passed, 0 failed\n");
}

}  // namespace
}  // namespace vm::test
