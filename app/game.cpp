#include "app/game.hpp"

namespace vm::app {
Game::~Game() = default;
}  // namespace vm::app
