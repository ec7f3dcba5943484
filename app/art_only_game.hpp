#pragma once
// The game used until the real game logic is registered: the root clip does
// what the art alone makes it do, and no game state can be queried. It lets
// the window, the screenshots and the driver run against any art pack.

#include <memory>

#include "app/game.hpp"

namespace vm::app {

std::unique_ptr<Game> make_art_only_game(GameEnv& env);

}  // namespace vm::app
