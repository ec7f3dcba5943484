#pragma once
// The game itself: the root controller on the stage, with the level
// controllers the registered level factory makes.

#include <memory>

#include "app/game.hpp"
#include "shell/main_class.hpp"

namespace vm::app {

// Makes the level controller of level n; the app's default makes every level
// from its content where it has one.
using LevelMaker = std::function<std::unique_ptr<flow::LevelController>(int level, ClipPtr level_clip,
                                                                       flow::RootAccess& root, GameEnv& env)>;

std::unique_ptr<Game> make_shell_game(GameEnv& env, LevelMaker levels);

// The shell's settings from the app's configuration.
shell::ShellSettings shell_settings(const Config& config);

}  // namespace vm::app
