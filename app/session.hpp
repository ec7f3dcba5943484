#pragma once
// One run of the app: the stage built from a loaded art pack, the advert
// service on the stage's clock, and the game on top, wired to whatever
// services the caller brings (real ones for the window, fakes for the
// driver). Loads nothing itself.
//
// Members are destroyed game first, so nothing the game holds outlives the
// services and the stage it was given.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/config.hpp"
#include "app/game.hpp"
#include "app/save_notice.hpp"
#include "platform/stage.hpp"

namespace vm::app {

struct SessionServices {
  Sound& sound;
  Browser& browser;
  AppServices& app;
  Network& network;
  StoreProvider& stores;
  // The advert service runs on the stage's scheduler, so it is made here.
  std::function<std::unique_ptr<AdsService>(Stage&)> make_ads;
};

struct SessionHooks {
  Stage::TraceFn trace;                          // every hook, handler and timer; may be empty
  std::function<void(const std::string&)> warn;  // the clip runtime's warnings
  std::function<void(const std::string&)> log;   // the game's debug log
};

class Session {
 public:
  Session(const art::Pack& pack, const Config& config, SessionServices services, const GameFactory& factory,
          SessionHooks hooks = {});
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Starts the game; call once, before the first tick.
  void start();
  // One logic tick of a real loop: platform polling, then the stage.
  void tick();

  Stage& stage() { return *stage_; }
  Game& game() { return *game_; }
  AdsService& ads() { return *ads_; }
  // What is drawn, bottom first: the stage root, then the game's layers.
  std::vector<const Clip*> layers() const;

 private:
  std::unique_ptr<Stage> stage_;
  std::unique_ptr<AdsService> ads_;
  std::unique_ptr<SaveNotice> notice_;
  Network& network_;
  GameEnv env_;
  std::unique_ptr<Game> game_;
  bool started_ = false;
};

}  // namespace vm::app
