#pragma once
// What a level controller may use of the root controller: the shared flags,
// the button sound, a few advert calls and the way back to the level select
// page. Nothing else of the shell is visible to a level.

#include <string>

#include "platform/clip.hpp"

namespace vm::flow {

// Booleans shared between the root controller and the level being played;
// all false at start.
struct SharedFlags {
  bool GAME_STARTED = false;    // a level is being played
  bool HINT_PRESSED = false;    // the hint link is being opened
  bool HOME_PRESSED = false;    // the home dialog is open
  bool GAME_DEACTIVE = false;   // the app is in the background
  bool gameInterPause = false;  // play is paused for lack of network
  bool LevelCompletbg = false;  // the level's exit has opened
};

class RootAccess {
 public:
  virtual ~RootAccess() = default;

  virtual SharedFlags& flags() = 0;
  virtual void playSound(const std::string& name) = 0;
  virtual int LEVEL_NUM() const = 0;
  // Opens the walkthrough of the level being played.
  virtual void HINT_CHECK_FUN() = 0;
  // From a final page's Next: back to the level select page.
  virtual void Level_next() = 0;
  virtual void preloadInterstitialAd() = 0;
  virtual void destroyAd() = 0;
  virtual void banner_new() = 0;
  // Kept for the levels that call it; it does nothing.
  virtual void soundFun_new() {}
  // Home confirmed: the root clip jumps to the level select page.
  virtual void go_to_level_select() = 0;
  // The level `n` is left: its controller is dropped (safely, after the
  // current callback returns).
  virtual void clear_level(int n) = 0;
  // The advert clip of the level-complete sequence, on the game screen.
  virtual ClipPtr advert_clip() = 0;
  virtual void Main_DisabledFunc() = 0;
  virtual void Main_EnabledFunc() = 0;
};

}  // namespace vm::flow
