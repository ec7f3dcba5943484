#include "app/game_registry.hpp"

#include "app/art_only_game.hpp"
#include "app/options.hpp"
#include "app/shell_game.hpp"
#include "flow/minimal_level.hpp"
#include "shell/art_contract.hpp"

namespace vm::app {
namespace {

std::unique_ptr<flow::LevelController> make_level(int level, ClipPtr level_clip, flow::RootAccess& root,
                                                  GameEnv& env) {
  (void)level;
  (void)env;
  return std::make_unique<flow::MinimalLevel>(std::move(level_clip), root);
}

}  // namespace

GameRegistration& game_registration() {
  static GameRegistration registration{[](GameEnv& env) { return make_shell_game(env, make_level); },
                                       shell::shell_art_contract(),
                                       std::string(VELLMOOR_ASSET_DIR) + "/game"};
  return registration;
}

const GameRegistration& registration_for(const Options& options) {
  static const GameRegistration art_only{make_art_only_game, {}, std::string(VELLMOOR_ASSET_DIR) + "/demo"};
  return options.art_only ? art_only : game_registration();
}

}  // namespace vm::app
