// The app's life cycle, the device keys and the exit dialog.
#include "shell/main_class.hpp"
#include "shell/screens.hpp"

namespace vm::shell {
namespace {

// A missing clip counts as not being in the section, so callers may pass the result of find()
// without a check of their own.
bool in_section(const ClipPtr& clip, const char* label) { return clip && clip->current_label() == label; }
bool past_first_frame(const ClipPtr& clip) { return clip && clip->current_frame() >= 2; }

}  // namespace

void MainClass::handleActivate() { platform_.app.keep_awake(true); }

void MainClass::handleDeactivate() {
  flags_.GAME_DEACTIVE = true;
  disposeInterstitial();
  if (on_screen(kGameScreen)) {
    ClipPtr advert = find("nMc");
    if (advert_clip_running()) {
      ad_.adStatus = true;
      if (ClipPtr ins = advert->child("ins")) ins->stop();
    }
    ClipPtr pan = find("Loadpan_mc");
    if (in_section(pan, "a3") && past_first_frame(pan)) pan->stop();
  }
  if (on_screen(kLoaderScreen)) {
    ClipPtr loader = find("mainloadmc");
    if (in_section(loader, "a4")) {
      // Notes that the loader was stopped here, so that onResume() plays it again only in that
      // case.
      keys_.OnLoaderComplete = true;
      loader->stop();
    }
    if (ad_.adStatus) disposeInterstitial();
  }
  if (on_screen(kGameScreen)) save_current_level();
  platform_.sound.stop_all();
}

void MainClass::onResume() {
  flags_.GAME_DEACTIVE = false;
  ad_.adStatus = false;
  keys_.isBackground = false;
  keys_.BackPressed = false;
  if (on_screen(kGameScreen)) {
    if (advert_clip_running()) {
      if (ClipPtr ins = find("nMc")->child("ins")) ins->play();
    } else if (ad_.addisposed && !flags_.LevelCompletbg) {
      // Cleared before the request, so that one disposed advert leads to one new request; a later
      // resume asks again only if the flag has been set anew.
      ad_.addisposed = false;
      preloadInterstitialAd();
    }
  }
  if (on_screen(kLoaderScreen) && keys_.OnLoaderComplete) {
    keys_.OnLoaderComplete = false;
    if (ClipPtr loader = find("mainloadmc")) loader->play();
  }
  if (on_screen(kGameScreen)) {
    ClipPtr pan = find("Loadpan_mc");
    if (past_first_frame(pan)) pan->play();
  }
}

// Once loader_FUN3() has set onLoaderStart, any key passed in here starts the exit sequence; until
// then Back ends the app at once and other keys do nothing.
void MainClass::handleKeys(DeviceKey key) {
  if (keys_.onLoaderStart) {
    // The key's default action (leaving the app) is not taken.
    destroyAd();
    ExitAdFun();
    return;
  }
  if (key == DeviceKey::Back) platform_.app.end_app();
}

void MainClass::ExitAdFun() {
  keys_.BackPressed = true;
  if (on_screen(kGameScreen) && !flags_.LevelCompletbg && !ad_.FinalAdShow) {
    // The back key must never do nothing: when no advert can be shown, the
    // dialog opens at once (unless it is open already).
    ad_.ExitAdShow = true;
    if (showPendingInterstitial()) return;
    // Taken back because no show went ahead to which the flag could apply.
    ad_.ExitAdShow = false;
    // ETween1() sets isBackground and both answers clear it, so while it is set the dialog is not
    // opened a second time.
    if (!keys_.isBackground) ETween1();
    return;
  }
  disposeInterstitial();
  ETween1();
}

void MainClass::ETween1() {
  keys_.isBackground = true;
  if (on_screen(kLoaderScreen)) {
    ClipPtr loader = find("mainloadmc");
    if (in_section(loader, "a4")) {
      // OnLoaderComplete does this job for deactivation; LoadOnce tells ETween3() to play the
      // loader on after a No.
      keys_.LoadOnce = true;
      loader->stop();
    }
  }
  if (on_screen(kGameScreen)) {
    ClipPtr pan = find("Loadpan_mc");
    if (past_first_frame(pan)) pan->stop();
    if (advert_clip_running())
      if (ClipPtr ins = find("nMc")->child("ins")) ins->stop();
  }
  if (flags_.LevelCompletbg) disposeInterstitial();
  if (on_screen(kGameScreen)) save_current_level();
  platform_.sound.stop_all();
  ClipPtr dialog = find("ext_level");
  if (dialog) {
    show_dialog(dialog);
    // The loader and the pan clip can have locked input; without unlocking it here the two buttons
    // could not be pressed.
    Main_EnabledFunc();
    answer(dialog->child("exYes"), "ETween2", &MainClass::ETween2);
    answer(dialog->child("exNo"), "ETween3", &MainClass::ETween3);
  }
  disposeInterstitial();
}

void MainClass::ETween2() {
  keys_.isBackground = false;
  // With this cleared, a further Back press ends the app directly instead of opening the dialog
  // again.
  keys_.onLoaderStart = false;
  keys_.BackPressed = false;
  ClipPtr dialog = find("ext_level");
  if (dialog) {
    stop_answering(dialog->child("exYes"), "ETween2");
    hide_dialog(dialog);
  }
  // Saves every level that has a controller, not just the current one, and does so before the app
  // is told to end.
  if (on_screen(kGameScreen))
    for (auto& level : Obj)
      if (level) level->SAVE_FUN();
  platform_.app.end_app();
}

// The player stays: the clips that ETween1() stopped play on, and the dialog moves off the stage
// last.
void MainClass::ETween3() {
  keys_.isBackground = false;
  keys_.BackPressed = false;
  const bool game = on_screen(kGameScreen);
  if (game) {
    ClipPtr pan = find("Loadpan_mc");
    if (past_first_frame(pan)) pan->play();
  }
  if (on_screen(kLevelSelectScreen) || game) banner_new();
  if (on_screen(kLoaderScreen) && keys_.LoadOnce) {
    keys_.LoadOnce = false;
    if (ClipPtr loader = find("mainloadmc")) loader->play();
  }
  if (game) {
    if (!advert_clip_running() && ad_.addisposed && !flags_.LevelCompletbg) {
      ad_.addisposed = false;
      preloadInterstitialAd();
    }
    if (advert_clip_running())
      if (ClipPtr ins = find("nMc")->child("ins")) ins->play();
  }
  ClipPtr dialog = find("ext_level");
  if (dialog) {
    stop_answering(dialog->child("exNo"), "ETween3");
    hide_dialog(dialog);
  }
}

}  // namespace vm::shell
