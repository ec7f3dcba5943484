#pragma once
// The one place where the game logic plugs into the app. Until the game is
// registered here, the app runs the art-only game on the demo pack.

#include <string>

#include "app/game.hpp"
#include "platform/art_loader.hpp"
#include "platform/clip.hpp"

namespace vm::engine {
struct LevelContent;
}
namespace vm::flow {
class LevelController;
class RootAccess;
}  // namespace vm::flow

namespace vm::app {

struct GameRegistration {
  GameFactory factory;        // makes the game for each run of the app
  art::Contract art_contract;  // what the game needs from the art (checked by --check-art)
  std::string default_pack;   // the pack used when --art is not given: its folder in the data folder
};

// The registration every run uses; main and tests may change it before a run.
GameRegistration& game_registration();

// The content of level n, null for a level that has none yet.
const engine::LevelContent* level_content(int level);

// The level controller the game makes for a level with this content, on the
// run's services (store, controls, sound).
std::unique_ptr<flow::LevelController> make_content_level(const engine::LevelContent& content, ClipPtr level_clip,
                                                          flow::RootAccess& root, GameEnv& env);

struct Options;
// The registration a run with these options uses: the art-only game when
// --art-only is given, else the registered game.
const GameRegistration& registration_for(const Options& options);

}  // namespace vm::app
