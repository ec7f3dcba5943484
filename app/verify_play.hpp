#pragma once
// One player of the level verifier: the whole game on the pretend device,
// driven through the automation driver one script line at a time, so that
// every move the verifier makes is a line a script can repeat. It reaches a
// state either by Play and the moves from there, or by Load of a saved game
// written through the level's own store.

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/config.hpp"
#include "app/driver.hpp"
#include "app/verify_game.hpp"
#include "engine/level_content.hpp"
#include "flow/level_persistence.hpp"
#include "platform/art.hpp"
#include "platform/fakes/memory_store.hpp"

namespace vm::app {

// What the verifier tells states apart by: the level record (without the
// score and the countdown, which only count time) and what play depends on
// beyond it.
struct PlayState {
  flow::SavedGame game;
  int window = 0;            // examine window frame, 0 for "empty"
  bool close_shown = false;  // CloseBtn
  std::string subzoom;       // label of the open sub-zoom's clip, empty for none
  bool final_page = false;
  bool locked = false;  // the input lock stayed on after the last move

  std::string key() const;
};

class VerifyPlay {
 public:
  VerifyPlay(const art::Pack& pack, const Config& config, const engine::LevelContent& content);
  ~VerifyPlay();
  VerifyPlay(const VerifyPlay&) = delete;
  VerifyPlay& operator=(const VerifyPlay&) = delete;

  // A new run on empty stores, through the level select page to the level's
  // play page, then Play. False (with error()) when the play page is not reached.
  bool start_fresh();
  // A new run whose level store holds `game`, then Load on the play page.
  bool start_loaded(const flow::SavedGame& game);

  // Runs one script line and keeps it; false (with error()) on a script error.
  bool run(const std::string& line);
  // Ticks until the game has settled (input on, no delay or tween left); kept
  // as one "ticks N" line. False when the input lock is still on at the bound.
  bool settle();

  PlayState state() const;
  bool in_play() const;  // the level under test is shown and its engine runs
  flow::Level& level() const { return *watch_->level(); }
  ClipPtr level_clip() const { return level().engine().level_clip(); }
  Stage& stage() { return driver_->current().stage(); }
  std::vector<const Clip*> layers() { return driver_->current().session().layers(); }
  // The lines run since the last start, in order.
  const std::vector<std::string>& lines() const { return lines_; }
  const std::string& error() const { return error_; }
  const engine::LevelContent& content() const { return content_; }

  // The lines that lead from start-up to the level's play page.
  static std::vector<std::string> prelude(int level);

 private:
  bool start(bool load);
  bool tick();

  const engine::LevelContent& content_;
  std::shared_ptr<LevelWatch> watch_;
  MemoryStoreProvider stores_;
  std::ostringstream sink_;
  std::unique_ptr<Driver> driver_;
  std::vector<std::string> lines_;
  std::string error_;
  bool locked_ = false;
};

// Ticks a settle waits at most: long enough for the level-complete sequence.
inline constexpr int kSettleTicks = 30 * 30;

}  // namespace vm::app
