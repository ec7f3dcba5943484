#include "app/game_registry.hpp"

#include "app/art_only_game.hpp"

namespace vm::app {

GameRegistration& game_registration() {
  static GameRegistration registration{make_art_only_game, {}, std::string(VELLMOOR_ASSET_DIR) + "/demo"};
  return registration;
}

}  // namespace vm::app
