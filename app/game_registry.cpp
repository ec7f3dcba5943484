#include "app/game_registry.hpp"

#include "app/art_only_game.hpp"
#include "app/options.hpp"
#include "app/shell_game.hpp"
#include "flow/level.hpp"
#include "flow/level_controls.hpp"
#include "flow/level_save.hpp"
#include "flow/minimal_level.hpp"
#include "levels/level1/art_contract.hpp"
#include "levels/level1/level1_content.hpp"
#include "shell/art_contract.hpp"

namespace vm::app {
namespace {

// A level without content yet shows its level clip as the art draws it.
std::unique_ptr<flow::LevelController> make_level(int level, ClipPtr level_clip, flow::RootAccess& root,
                                                  GameEnv& env) {
  const engine::LevelContent* content = level_content(level);
  if (!content) return std::make_unique<flow::MinimalLevel>(std::move(level_clip), root);
  return make_content_level(*content, std::move(level_clip), root, env);
}

// What the shell and every level with content need from the art.
art::Contract game_art_contract() {
  art::Contract c = shell::shell_art_contract();
  const art::Contract level1 = levels::level1_art_contract();
  c.requirements.insert(c.requirements.end(), level1.requirements.begin(), level1.requirements.end());
  c.sounds.insert(c.sounds.end(), level1.sounds.begin(), level1.sounds.end());
  return c;
}

}  // namespace

const engine::LevelContent* level_content(int level) {
  if (level == 1) return &levels::level1_content();
  return nullptr;
}

std::unique_ptr<flow::LevelController> make_content_level(const engine::LevelContent& content, ClipPtr level_clip,
                                                          flow::RootAccess& root, GameEnv& env) {
  flow::LevelServices services{env.stage, flow::make_level_store(env.stores, content, env.log),
                               flow::controls_factory(content.level, {env.network, env.sound, env.app}),
                               &env.sound};
  return flow::make_level(content, std::move(level_clip), root, std::move(services));
}

GameRegistration& game_registration() {
  static GameRegistration registration{[](GameEnv& env) { return make_shell_game(env, make_level); },
                                       game_art_contract(),
                                       "game"};
  return registration;
}

const GameRegistration& registration_for(const Options& options) {
  static const GameRegistration art_only{make_art_only_game, {}, "demo"};
  return options.art_only ? art_only : game_registration();
}

}  // namespace vm::app
