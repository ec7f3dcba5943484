#pragma once
// The seam between the app and the game logic.
//
// The app (window loop or automation driver) builds the stage and the
// platform services, hands them to a Game made by the registered factory,
// and from then on only forwards what happens: pointer input goes to the
// stage, device keys and life-cycle events to the game. The driver asks the
// game about state it keeps outside the clip tree through query().

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/input.hpp"

namespace vm {
class AdsService;
class AppServices;
class Browser;
class Clip;
class Network;
class Sound;
class Stage;
class StoreProvider;
}  // namespace vm

namespace vm::app {

struct Config;

struct GameEnv {
  Stage& stage;
  Sound& sound;
  Browser& browser;
  AppServices& app;
  Network& network;
  AdsService& ads;
  StoreProvider& stores;
  const Config& config;
  std::function<void(const std::string&)> log;  // the debug log
  // Tells the player that a save did not reach the device.
  std::function<void()> save_failed;
};

class Game {
 public:
  virtual ~Game();
  // Runs once, right after the stage is built.
  virtual void start() = 0;
  virtual void key(DeviceKey key) = 0;
  virtual void app_event(AppEvent event) = 0;
  // State the clip tree does not show: "level", "flag N", "held N", "panel",
  // "complete N", "topcount", "score", "countdown" and any added later.
  // nullopt: the game does not know this query.
  virtual std::optional<std::string> query(const std::string& name, const std::vector<std::string>& args) = 0;
  // Clips drawn above the stage root (house adverts and the like), bottom first.
  virtual std::vector<const Clip*> overlay_layers() { return {}; }
};

using GameFactory = std::function<std::unique_ptr<Game>(GameEnv&)>;

}  // namespace vm::app
