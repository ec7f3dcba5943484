// The level select page, the rewarded unlock and Level_next.
#include <gtest/gtest.h>

#include "tests/shell/shell_support.hpp"

namespace vm::test {
namespace {

// A missing clip gives -1, so a comparison with a real frame fails instead of dereferencing null.
int frame_of(const ClipPtr& c) { return c ? c->current_frame() : -1; }

// Frame 1 of a level button is the open look and frame 2 the locked one. The banner count is a
// running total, so 1 again after the return from the game means the first banner was kept.
TEST_F(ShellTest, FirstArrivalShowsLevelOneOpenAndTheOthersLockedWithOneBanner) {
  to_level_select();
  EXPECT_EQ(frame_of(find("L1")), 1);
  EXPECT_EQ(frame_of(find("L2")), 2);
  EXPECT_EQ(frame_of(find("L3")), 2);
  EXPECT_EQ(ads.created(AdKind::Banner), 1);
  EXPECT_TRUE(ads.banner_shown());

  press("L1");
  ASSERT_EQ(screen(), shell::kGameScreen);
  EXPECT_FALSE(dialog_open("level_ad"));
  // The game screen starts with input locked; wait for the load pan to give it back before moving
  // on.
  ASSERT_TRUE(run_until([&] { return stage.input_enabled(); }, 3000));
  main->Level_next();
  EXPECT_EQ(screen(), shell::kLevelSelectScreen);
  EXPECT_EQ(main->LEVEL_NUM(), 2) << "Next after level 1 points at level 2";
  EXPECT_EQ(ads.created(AdKind::Banner), 1) << "no second banner on a later arrival";
  press("L2");
  EXPECT_EQ(screen(), shell::kLevelSelectScreen) << "level 2 is still locked";
  EXPECT_TRUE(dialog_open("level_ad"));
}

// After the last level, Next shows the level select page and points at no
// further level: the page has none to offer, and level 3 stays chosen.
TEST_F(ShellTest, NextAfterTheLastLevelPointsAtNoFurtherLevel) {
  to_level_select();
  press("L3");
  stage.advance_ms(200);
  press("levelYes");
  ads.close();
  stage.tick();
  press("L3");
  ASSERT_EQ(screen(), shell::kGameScreen);
  ASSERT_TRUE(run_until([&] { return stage.input_enabled(); }, 3000));
  main->Level_next();
  EXPECT_EQ(screen(), shell::kLevelSelectScreen);
  EXPECT_EQ(main->LEVEL_NUM(), 3);
  // find() sees visible clips only, so null means that no button for a fourth level is showing.
  EXPECT_EQ(find("L4"), nullptr);
  EXPECT_EQ(frame_of(find("L3")), 1) << "still open in this run";
  press("L3");
  EXPECT_EQ(screen(), shell::kGameScreen);
}

// The 200 ms pause gives the rewarded video time to load, so Yes has one to show. The level is
// already open while the video is up; the test closes the video before it presses L3 again.
TEST_F(ShellTest, YesOpensLevelThreeAtOnce) {
  to_level_select();
  press("L3");
  ASSERT_TRUE(dialog_open("level_ad"));
  stage.advance_ms(200);
  press("levelYes");
  EXPECT_FALSE(dialog_open("level_ad"));
  EXPECT_EQ(frame_of(find("L3")), 1);
  EXPECT_TRUE(main->level_open(3));
  EXPECT_EQ(ads.shows(AdKind::Rewarded), 1) << "a loaded video is shown";
  ads.close();
  stage.tick();
  press("L3");
  EXPECT_EQ(screen(), shell::kGameScreen);
  stage.tick();
  EXPECT_EQ(levels.created, std::vector<std::string>{"MainGameMc3"});
  // The clip's frame follows the level number: 3 here, 1 when level 1 is entered.
  EXPECT_EQ(stage.root()->child("StartGameMc")->current_frame(), 3);
}

// Unlike level 3, level 2 does not open on the press itself. It is still locked 900 ms after Yes
// and open some 200 ms later, which puts the unlock between those two points.
TEST_F(ShellTest, YesOpensLevelTwoAfterASecondWithInputLocked) {
  to_level_select();
  press("L2");
  press("levelYes");
  EXPECT_FALSE(stage.input_enabled());
  EXPECT_FALSE(dialog_open("level_ad"));
  stage.advance_ms(900);
  EXPECT_EQ(frame_of(find("L2")), 2);
  press("L1");
  EXPECT_EQ(screen(), shell::kLevelSelectScreen) << "nothing can be pressed during the unlock";
  stage.advance_ms(200);
  EXPECT_EQ(frame_of(find("L2")), 1);
  EXPECT_TRUE(stage.input_enabled());
}

// The video started for level 2 is never closed here, so it is still up when the dialog for level
// 3 opens. A second Yes then closes the dialog but must not open level 3.
TEST_F(ShellTest, NoKeepsTheLevelLockedAndYesDuringAVideoChangesNothing) {
  to_level_select();
  press("L2");
  press("levelNo");
  EXPECT_FALSE(dialog_open("level_ad"));
  EXPECT_FALSE(main->level_open(2));
  press("L2");
  ASSERT_TRUE(dialog_open("level_ad"));
  stage.advance_ms(200);
  press("levelYes");  // the video is shown ...
  stage.advance_ms(1100);
  press("L3");
  ASSERT_TRUE(dialog_open("level_ad"));
  ASSERT_EQ(ads.advert_on_screen(), "rewarded");
  press("levelYes");  // ... and still on screen for level 3
  EXPECT_FALSE(dialog_open("level_ad"));
  EXPECT_FALSE(main->level_open(3));
}

TEST_F(ShellTest, WithoutAdvertsYesOpensTheLevelWithoutAVideo) {
  // Has to come before to_level_select(), which builds the controller through start().
  ads.set_available(false);
  to_level_select();
  EXPECT_EQ(ads.created(AdKind::Banner), 0);
  press("L3");
  press("levelYes");
  EXPECT_TRUE(main->level_open(3));
  EXPECT_EQ(ads.shows(AdKind::Rewarded), 0);
}

}  // namespace
}  // namespace vm::test
