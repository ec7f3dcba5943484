// The level select page and the rewarded unlock of levels 2 and 3.
#include "shell/main_class.hpp"
#include "shell/screens.hpp"

namespace vm::shell {

// Shows the page and sets up its three buttons. GAME_ONCE lets only the first visit create the
// banner, while a rewarded video is requested on each visit.
void MainClass::LEVEL_SELECT_PAGE_FUN() {
  root()->goto_and_stop(kLevelSelectScreen);
  flags_.GAME_STARTED = false;
  if (!GAME_ONCE) {
    GAME_ONCE = true;
    banner_new();
  }
  if (ad_.addisposed) {
    ad_.addisposed = false;
    preloadInterstitialAd();
  }
  preloadRewardAd();
  for (int k = 1; k <= 3; ++k) {
    ClipPtr button = find("L" + std::to_string(k));
    if (!button) continue;
    button->set_number("num", k);
    button->on(PointerKind::Press, "SELECT_LEVEL_FUN", [this](Clip& b) { SELECT_LEVEL_FUN(b); }, owner());
    button->goto_and_stop(level_open(k) ? 1 : 2);
  }
}

void MainClass::SELECT_LEVEL_FUN(Clip& button) {
  SELECT_CLIP = button.weak_from_this();
  // A button without a number gives 0, which matches neither branch, so the press does nothing.
  LEVEL_NUM_ = static_cast<int>(button.number("num").value_or(0));
  if (LEVEL_NUM_ == 1 || (LEVEL_NUM_ == 2 && LevelAdShow2) || (LEVEL_NUM_ == 3 && LevelAdShow3)) {
    root()->goto_and_stop(kGameScreen);
  } else if (LEVEL_NUM_ == 2 || LEVEL_NUM_ == 3) {
    Ad_Show_Func();
  }
}

void MainClass::Ad_Show_Func() {
  ClipPtr dialog = find("level_ad");
  if (!dialog) return;
  show_dialog(dialog);
  Main_EnabledFunc();
  // Asks for a video while the player is still deciding, so that one may be ready when "Yes" is
  // pressed.
  preloadRewardAd();
  answer(dialog->child("levelYes"), "Yes_Tween", &MainClass::Yes_Tween);
  answer(dialog->child("levelNo"), "No_Tween", &MainClass::No_Tween);
}

void MainClass::Yes_Tween() {
  if (on_screen(kLevelSelectScreen) && LEVEL_NUM_ == 2 && !LevelAdShow2 && !ad_.LevelAdShow) {
    showPendingReward();
    Main_DisabledFunc();
    // The unlock hangs on this timer, not on the video: level 2 opens after 1000 ms whether or not
    // one was loaded. Level 3, below, opens at once.
    later(1000, "Yes_Tween_unlock", [this] {
      LevelAdShow2 = true;
      if (ClipPtr b = find("L2")) b->goto_and_stop(1);
      Main_EnabledFunc();
    });
  } else if (on_screen(kLevelSelectScreen) && LEVEL_NUM_ == 3 && !LevelAdShow3 && !ad_.LevelAdShow) {
    LevelAdShow3 = true;
    if (ClipPtr b = find("L3")) b->goto_and_stop(1);
    showPendingReward();
  }
  ClipPtr dialog = find("level_ad");
  if (!dialog) return;
  hide_dialog(dialog);
  stop_answering(dialog->child("levelYes"), "Yes_Tween");
}

void MainClass::No_Tween() {
  ClipPtr dialog = find("level_ad");
  if (!dialog) return;
  hide_dialog(dialog);
  stop_answering(dialog->child("levelNo"), "No_Tween");
}

// Moves the selection on without starting a level: after level 1, LEVEL_NUM_ becomes 2 and
// SELECT_CLIP points to "L2"; after level 3 both stay as they were.
void MainClass::Level_next() {
  root()->goto_and_stop(kLevelSelectScreen);
  ClipPtr selected = SELECT_CLIP.lock();
  // The button is held weakly and may be gone by now; LEVEL_NUM_ then tells which level was
  // played.
  const int played = selected ? static_cast<int>(selected->number("num").value_or(LEVEL_NUM_)) : LEVEL_NUM_;
  if (played == 1 || played == 2) {
    LEVEL_NUM_ = played + 1;
    ClipPtr next = find("L" + std::to_string(LEVEL_NUM_));
    if (next) next->set_number("num", LEVEL_NUM_);
    SELECT_CLIP = next;
  }
}

}  // namespace vm::shell
