/*
 * Joins the shell and the level table to the app. A registration carries a factory, an art
 * contract and a pack folder; the shell game's factory is given make_level as a callback, so level
 * content is looked up when a level is made, not at registration.
 */
#include "app/game_registry.hpp"

#include "app/art_only_game.hpp"
#include "app/options.hpp"
#include "app/shell_game.hpp"
#include "flow/level.hpp"
#include "flow/level_controls.hpp"
#include "flow/level_save.hpp"
#include "flow/minimal_level.hpp"
#include "levels/registry.hpp"
#include "shell/art_contract.hpp"

namespace vm::app {
namespace {

// The content of each level that has one; a level without content yet shows
// its level clip as the art draws it.
const engine::LevelContent* content_of(int level) {
  // Null covers two cases alike: a number the table does not hold and an entry without a content
  // function.
  const levels::LevelEntry* entry = levels::find_level(level);
  return entry && entry->content ? entry->content() : nullptr;
}

std::unique_ptr<flow::LevelController> make_level(int level, ClipPtr level_clip, flow::RootAccess& root,
                                                  GameEnv& env) {
  const engine::LevelContent* content = content_of(level);
  // Without content no store or controls are made, and the minimal level takes over the clip.
  if (!content) return std::make_unique<flow::MinimalLevel>(std::move(level_clip), root);
  flow::LevelServices services{env.stage, flow::make_level_store(env.stores, *content, env.log),
                               flow::controls_factory(level, {env.network, env.sound, env.app}), &env.sound};
  return flow::make_level(*content, std::move(level_clip), root, std::move(services));
}

// What the shell and every level with content need from the art.
art::Contract game_art_contract() {
  // Lists are appended as they come, so something two levels need appears twice.
  art::Contract c = shell::shell_art_contract();
  for (const levels::LevelEntry& entry : levels::level_table()) {
    if (!entry.art_contract) continue;
    const art::Contract level = entry.art_contract();
    c.requirements.insert(c.requirements.end(), level.requirements.begin(), level.requirements.end());
    c.sounds.insert(c.sounds.end(), level.sounds.begin(), level.sounds.end());
  }
  return c;
}

}  // namespace

GameRegistration& game_registration() {
  // Built on the first call and shared from then on, so a change made through the returned
  // reference lasts for later runs.
  static GameRegistration registration{[](GameEnv& env) { return make_shell_game(env, make_level); },
                                       game_art_contract(),
                                       "game"};
  return registration;
}

const GameRegistration& registration_for(const Options& options) {
  // The empty contract asks nothing of the pack.
  static const GameRegistration art_only{make_art_only_game, {}, "demo"};
  return options.art_only ? art_only : game_registration();
}

}  // namespace vm::app
