// Start-up, the title and instruction pages, the game screen's entry.
#include <gtest/gtest.h>

#include "tests/shell/shell_support.hpp"

namespace vm::test {
namespace {

// Measures the start-up on the stage's clock, so the tests below can compare the time from "a4" to
// the title page with and without an advert.
class StartupTest : public ShellTest {
 protected:
  // Runs the start-up; notes when the loader reached "a4" and when the title
  // page showed, and whether input was ever open in between.
  void run_startup() {
    start();
    bool seen_a2 = false;
    ASSERT_TRUE(run_until([&] {
      ClipPtr loader = stage.root()->child("mainloadmc");
      // Without a loader clip the label is empty and matches none of the checks.
      const std::string label = loader ? loader->current_label() : "";
      if (label == "a2") seen_a2 = true;
      if (label == "a4" && a4_ms < 0) a4_ms = stage.now_ms();
      // Input counts as wrongly open only from "a2" on and while the loader screen is still
      // showing.
      if (seen_a2 && screen() == shell::kLoaderScreen && stage.input_enabled()) input_open_during_loader = true;
      return screen() == shell::kTitleScreen;
    }));
    title_ms = stage.now_ms();
    EXPECT_TRUE(seen_a2);
  }
  // -1 stands for "not reached"; the first tick on "a4" replaces it and later ticks leave it
  // alone.
  std::int64_t a4_ms = -1, title_ms = -1;
  bool input_open_during_loader = false;
};

// The advert stays on screen for the whole run, so the title page must come from the 1400 ms wait
// and not from closing it. The 34 ms margin is about one frame at 30 a second.
TEST_F(StartupTest, InterstitialLoadedIsShownAtLoaderA4AndTitleFollows1400msAfterTheRequest) {
  run_startup();
  EXPECT_EQ(ads.shows(AdKind::Interstitial), 1);
  EXPECT_NEAR(static_cast<double>(title_ms - a4_ms), 1400, 34);
  EXPECT_FALSE(input_open_during_loader);
  EXPECT_TRUE(stage.input_enabled()) << "the title page unlocks input";
  EXPECT_EQ(ads.last_unit_id(AdKind::Interstitial), "interstitial-unit");
}

TEST_F(StartupTest, NoInterstitialLoadedStillLeadsOn1400msAfterTheRequest) {
  // The service is there but has no advert to give, unlike set_available(false), where no
  // interstitial is even created.
  ads.set_fill(false);
  run_startup();
  EXPECT_EQ(ads.shows(AdKind::Interstitial), 0);
  EXPECT_NEAR(static_cast<double>(title_ms - a4_ms), 1400, 34);
  EXPECT_FALSE(input_open_during_loader);
}

TEST_F(StartupTest, WithoutTheAdvertisingServiceTheLoaderRunsToItsEnd) {
  ads.set_available(false);
  run_startup();
  EXPECT_EQ(ads.created(AdKind::Interstitial), 0);
  const art::Symbol& loader = *game_pack().find("Loader");
  // Taken from the pack's own labels, so the check follows the art: 45 frames between "a4" and
  // "a5" would give 1500 ms.
  const double a4_to_a5_ms = (loader.frame_of("a5") - loader.frame_of("a4")) * 1000.0 / 30;
  EXPECT_NEAR(static_cast<double>(title_ms - a4_ms), a4_to_a5_ms, 34);
  EXPECT_FALSE(input_open_during_loader);
  EXPECT_TRUE(stage.input_enabled());
}

// The sound count runs on through the pages: rate 1, play 2, then two privacy presses and rate
// make 5, and next makes 6. Only the privacy presses open a page in the browser, one for each
// press.
TEST_F(ShellTest, RateAndPrivacyPlayTheButtonSoundAndChangeNothingElse) {
  start();
  ASSERT_TRUE(run_to_screen(shell::kTitleScreen));
  press("rateBtn");
  EXPECT_EQ(screen(), shell::kTitleScreen);
  EXPECT_EQ(sound.play_count("Button"), 1);
  press("play_btn");
  EXPECT_EQ(screen(), shell::kInstructionScreen);
  EXPECT_EQ(sound.play_count("Button"), 2);
  press("PrivacyClip");
  press("PrivacyClip");
  press("rateBtn");
  EXPECT_EQ(screen(), shell::kInstructionScreen);
  EXPECT_EQ(browser.opened(), (std::vector<std::string>{settings.privacy_url, settings.privacy_url}));
  EXPECT_EQ(sound.play_count("Button"), 5);
  press("next_btns");
  EXPECT_EQ(screen(), shell::kLevelSelectScreen);
  EXPECT_EQ(sound.play_count("Button"), 6);
  press("L1");  // level buttons are silent
  EXPECT_EQ(sound.play_count("Button"), 6);
}

// Input comes back when the pan reaches "a3", before the pan has finished; it then returns to "a1"
// and stops there. Only the chosen level may have a controller, so the other two stay null.
TEST_F(ShellTest, GameScreenMakesExactlyOneControllerAndLocksInputUntilTheLoadPanOpens) {
  to_level_select();
  press("L1");
  ASSERT_EQ(screen(), shell::kGameScreen);
  EXPECT_FALSE(stage.input_enabled());
  ClipPtr pan = stage.root()->child("Loadpan_mc");
  ASSERT_TRUE(run_until([&] { return stage.input_enabled(); }, 3000));
  EXPECT_EQ(pan->current_label(), "a3");
  EXPECT_EQ(levels.created, std::vector<std::string>{"MainGameMc1"});
  EXPECT_NE(main->level(1), nullptr);
  EXPECT_EQ(main->level(2), nullptr);
  EXPECT_EQ(main->level(3), nullptr);
  EXPECT_EQ(stage.root()->child("StartGameMc")->current_frame(), 1);
  ASSERT_TRUE(run_until([&] { return pan->current_label() == "a1"; }, 3000));
  EXPECT_FALSE(pan->playing());
}

}  // namespace
}  // namespace vm::test
