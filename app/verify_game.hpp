#pragma once
// The game as the level verifier plays it: the registered game, with the
// level under test made from the content it is given (a test may hand it an
// altered copy) and that level's controller kept in view, so that the
// verifier can read the level's state after every move.

#include <memory>

#include "app/game.hpp"
#include "engine/level_content.hpp"
#include "flow/level.hpp"

namespace vm::app {

// The controller of the level under test in the current run; null while
// the game shows no such level.
class LevelWatch {
 public:
  flow::Level* level() const { return level_; }
  void set(flow::Level* level) { level_ = level; }

 private:
  flow::Level* level_ = nullptr;
};

// The game with `content` as the content of its level; every other level
// as the registered game makes it.
GameFactory watched_game(const engine::LevelContent& content, std::shared_ptr<LevelWatch> watch);

}  // namespace vm::app
