// Device keys, the exit dialog, background and resume, and the
// level-complete sequence.
#include <gtest/gtest.h>

#include "shell/art_contract.hpp"
#include "tests/shell/shell_support.hpp"

namespace vm::test {
namespace {

// At 200 ms the loader has not armed the keys yet: Back ends the app with no dialog in between,
// while Menu is ignored.
TEST_F(ShellTest, BackBeforeTheLoaderArmsTheKeysEndsTheApp) {
  start();
  stage.advance_ms(200);
  main->handleKeys(DeviceKey::Menu);
  EXPECT_FALSE(app.ended()) << "menu and search do nothing yet";
  main->handleKeys(DeviceKey::Back);
  EXPECT_TRUE(app.ended());
  EXPECT_FALSE(dialog_open("ext_level"));
}

// The title page has no banner to take down, so No has none to bring back and the created count
// stays at 0.
TEST_F(ShellTest, BackOnTheTitlePageOpensTheDialogAtOnceAndNoMakesNoBanner) {
  start();
  ASSERT_TRUE(run_to_screen(shell::kTitleScreen));
  main->handleKeys(DeviceKey::Back);
  EXPECT_TRUE(dialog_open("ext_level"));
  EXPECT_TRUE(stage.input_enabled());
  press("exNo");
  EXPECT_FALSE(dialog_open("ext_level"));
  EXPECT_EQ(ads.created(AdKind::Banner), 0);
  EXPECT_EQ(screen(), shell::kTitleScreen);
}

// Search acts like Back once the keys are armed. The count of 2 is the banner made on arrival plus
// the one made after No.
TEST_F(ShellTest, BackOnLevelSelectDestroysTheBannerAndNoMakesANewOne) {
  to_level_select();
  ASSERT_TRUE(ads.banner_shown());
  main->handleKeys(DeviceKey::Search);
  EXPECT_FALSE(ads.banner_shown());
  EXPECT_TRUE(dialog_open("ext_level"));
  press("exNo");
  stage.advance_ms(200);
  EXPECT_EQ(ads.created(AdKind::Banner), 2);
  EXPECT_TRUE(ads.banner_shown());
}

TEST_F(ShellTest, BackWhilePlayingShowsTheInterstitialThenTheDialogWithTheLevelSaved) {
  into_level(1);
  stage.advance_ms(500);  // the interstitial requested on the way has loaded
  // Start-up may already have shown an interstitial, so the check compares with this count and not
  // with a fixed number.
  const int shows = ads.shows(AdKind::Interstitial);
  const std::int64_t pressed = stage.now_ms();
  main->handleKeys(DeviceKey::Back);
  EXPECT_FALSE(dialog_open("ext_level"));
  ASSERT_TRUE(run_until([&] { return dialog_open("ext_level"); }, 3000));
  // The art plays at 30 frames a second, about 33.3 ms a frame, so 34 allows for one tick either
  // way.
  EXPECT_NEAR(static_cast<double>(stage.now_ms() - pressed), 1200, 34);
  EXPECT_EQ(ads.shows(AdKind::Interstitial), shows + 1);
  // Back saves once before the dialog is up; Yes adds the second save checked below.
  EXPECT_EQ(levels.count("SAVE_FUN 1"), 1);
  press("exYes");
  EXPECT_TRUE(app.ended());
  EXPECT_EQ(levels.count("SAVE_FUN 1"), 2) << "Yes saves again before the app ends";
}

// With no advert to wait for, the dialog must be open as soon as the key is handled, without a
// tick. ExitAdShow has to stay false, and after No a second Back must open the dialog again.
TEST_F(ShellTest, BackWhilePlayingWithoutAdvertsStillOpensTheDialog) {
  ads.set_available(false);
  into_level(1);
  main->handleKeys(DeviceKey::Back);
  EXPECT_TRUE(dialog_open("ext_level"));
  EXPECT_FALSE(main->advert_state().ExitAdShow);
  press("exNo");
  EXPECT_FALSE(dialog_open("ext_level"));
  main->handleKeys(DeviceKey::Back);
  EXPECT_TRUE(dialog_open("ext_level")) << "and again the next time";
}

// RecordingLevel only writes calls down and has no exit door, so this fixture starts the
// level-complete sequence by hand.
class LevelCompleteTest : public ShellTest {
 protected:
  // What the level's exit door does: lock, flag, start the advert clip.
  void open_exit() {
    main->flags().LevelCompletbg = true;
    main->Main_DisabledFunc();
    // Reached through child(), since find() skips hidden clips.
    ClipPtr advert = stage.root()->child("nMc");
    advert->set_visible(true);
    advert->goto_and_stop("a2");
    advert->child("ins")->goto_and_play("a2");
  }
  ClipPtr ins() const { return stage.root()->child("nMc")->child("ins"); }
};

// Watches each tick until the final page is asked for: when the inner clip first shows "a3", and
// whether input opens too soon.
TEST_F(LevelCompleteTest, FinalPageFollowsTheInterstitialOnceWithInputLockedUntilThen) {
  into_level(1);
  stage.advance_ms(500);
  open_exit();
  EXPECT_TRUE(main->advert_state().FinalAdShow);
  std::int64_t a3_ms = -1;
  bool unlocked_early = false;
  ASSERT_TRUE(run_until([&] {
    ClipPtr i = ins();
    // The negative start value marks "not seen yet", so only the first tick on "a3" is noted.
    if (i && i->current_label() == "a3" && a3_ms < 0) a3_ms = stage.now_ms();
    if (levels.count("FINAL_PAGE_FUN 1") == 0 && stage.input_enabled()) unlocked_early = true;
    return levels.count("FINAL_PAGE_FUN 1") > 0;
  }));
  EXPECT_FALSE(unlocked_early);
  EXPECT_NEAR(static_cast<double>(stage.now_ms() - a3_ms), 1400, 34);
  const auto& calls = levels.calls;
  auto remove = std::find(calls.begin(), calls.end(), "REMOVE_LIST 1");
  auto final_page = std::find(calls.begin(), calls.end(), "FINAL_PAGE_FUN 1");
  // A missing REMOVE_LIST call gives end(), which is not before the final page, so the check fails
  // then too.
  EXPECT_LT(remove, final_page);
  EXPECT_FALSE(stage.root()->child("nMc")->visible());
  // Well past the 1400 ms wait, so a second call from the clip's own end would show in the count.
  stage.advance_ms(4000);
  EXPECT_EQ(levels.count("FINAL_PAGE_FUN 1"), 1) << "the final page is shown once";
}

// The card shows the line of the level being escaped; a level without one
// gets the card's own line back, not the line of the level played before.
TEST_F(LevelCompleteTest, EscapeCardShowsTheLevelsOwnLineElseTheArtsLine) {
  auto card_line = [this] {
    ClipPtr card = ins()->child("card");
    // The placeholder text makes a missing card fail the comparison with a readable message.
    return card ? card->text(shell::kEscapeLineField) : std::string("(no card)");
  };
  // Must be set before the level is made, because the factory copies the line into the new
  // RecordingLevel.
  escape_lines[1] = "The door swings open onto a test moor.";
  into_level(1);
  open_exit();
  stage.tick();
  EXPECT_EQ(card_line(), "The door swings open onto a test moor.");
  ASSERT_TRUE(run_until([&] { return levels.count("FINAL_PAGE_FUN 1") > 0; }));

  // RecordingLevel's final page does not unlock input, and without this the later press on L1
  // would have no effect.
  main->Main_EnabledFunc();  // what the level's final page does
  main->Level_next();
  ASSERT_EQ(screen(), shell::kLevelSelectScreen);
  stage.advance_ms(200);
  // Level 1 is made a second time without a line, so text left over from the first run would be
  // caught.
  escape_lines[1].clear();
  press("L1");
  ASSERT_EQ(screen(), shell::kGameScreen);
  ASSERT_TRUE(run_until([&] { return stage.input_enabled(); }, 3000));
  open_exit();
  stage.tick();
  EXPECT_EQ(card_line(), "The last door swings open: you are free!");
}

TEST_F(LevelCompleteTest, WithoutAdvertsTheInnerClipsEndShowsTheFinalPage) {
  ads.set_available(false);
  into_level(1);
  open_exit();
  ASSERT_TRUE(run_until([&] { return levels.count("FINAL_PAGE_FUN 1") > 0; }));
  EXPECT_TRUE(stage.input_enabled());
  EXPECT_EQ(stage.root()->child("nMc")->current_label(), "a1");
  stage.advance_ms(3000);
  EXPECT_EQ(levels.count("FINAL_PAGE_FUN 1"), 1);
}

// The frame is read after the deactivation and must hold for 3000 ms. One tick after the resume it
// is exactly one further, so the clip does not catch up on the time away.
TEST_F(LevelCompleteTest, BackgroundPausesTheAdvertAndResumePlaysItOn) {
  ads.set_available(false);
  into_level(1);
  open_exit();
  stage.run_ticks(5);
  main->handleDeactivate();
  const int frame = ins()->current_frame();
  stage.advance_ms(3000);
  EXPECT_EQ(ins()->current_frame(), frame);
  EXPECT_EQ(levels.count("SAVE_FUN 1"), 1);
  EXPECT_GE(sound.stop_all_count(), 1);
  main->onResume();
  stage.tick();
  EXPECT_EQ(ins()->current_frame(), frame + 1);
}

// Back normally shows an interstitial first; during the level-complete advert it must not add
// another, so the show count stays the same.
TEST_F(LevelCompleteTest, BackDuringTheAdvertOpensTheDialogAtOnceAndNoResumesIt) {
  into_level(1);
  open_exit();
  stage.run_ticks(3);
  const int shows = ads.shows(AdKind::Interstitial);
  main->handleKeys(DeviceKey::Back);
  EXPECT_TRUE(dialog_open("ext_level"));
  EXPECT_EQ(ads.shows(AdKind::Interstitial), shows);
  const int frame = ins()->current_frame();
  stage.run_ticks(5);
  EXPECT_EQ(ins()->current_frame(), frame) << "paused under the dialog";
  press("exNo");
  stage.tick();
  // press() already ticks once before the extra tick, so the clip may be more than one frame on.
  EXPECT_GT(ins()->current_frame(), frame);
}

// Without adverts the loader plays to its own end, so the title page can only follow if the clip
// really goes on. The loader screen must still be up after 5000 ms in the background.
TEST_F(ShellTest, BackgroundDuringTheLoaderStopsItAndResumeGoesOnFromTheSameFrame) {
  ads.set_available(false);
  start();
  ASSERT_TRUE(run_until([&] {
    ClipPtr l = stage.root()->child("mainloadmc");
    return l && l->current_label() == "a4";
  }));
  ClipPtr loader = stage.root()->child("mainloadmc");
  main->handleDeactivate();
  const int frame = loader->current_frame();
  stage.advance_ms(5000);
  EXPECT_EQ(screen(), shell::kLoaderScreen);
  EXPECT_EQ(loader->current_frame(), frame);
  main->onResume();
  main->handleActivate();
  EXPECT_TRUE(app.awake());
  stage.tick();
  EXPECT_EQ(loader->current_frame(), frame + 1);
  // Shows that the resumed loader still leads on to the title page.
  EXPECT_TRUE(run_to_screen(shell::kTitleScreen));
}

}  // namespace
}  // namespace vm::test
