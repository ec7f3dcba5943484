#pragma once
// What a level controller may use of the root controller: the engine's and
// the puzzles' part (shared flags, input lock, button sound, advert clip),
// a few advert calls and the way back to the level select page. Nothing else
// of the shell is visible to a level.

#include <string>

#include "platform/clip.hpp"
#include "puzzles/shared_root.hpp"

namespace vm::flow {

using puzzles::SharedFlags;

class RootAccess : public puzzles::SharedRoot {
 public:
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
};

}  // namespace vm::flow
