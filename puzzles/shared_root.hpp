#pragma once
// What the engine and the puzzles reach of the root controller: the flags
// it shares with the level being played, the one input lock, the button
// sound and the advert clip of the level-complete sequence. The level flow's
// wider view (flow::RootAccess) extends this one, so the arrows run one way:
// flow sees the engine and the puzzles, never the other way round.

#include <string>

#include "platform/clip.hpp"

namespace vm::puzzles {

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

class SharedRoot {
 public:
  virtual ~SharedRoot() = default;

  virtual SharedFlags& flags() = 0;
  virtual void playSound(const std::string& name) = 0;
  // The advert clip of the level-complete sequence, on the game screen.
  virtual ClipPtr advert_clip() = 0;
  virtual void Main_DisabledFunc() = 0;
  virtual void Main_EnabledFunc() = 0;
};

}  // namespace vm::puzzles
