/*
 * Adapts the shell's MainClass to the Game interface: start, keys, app events and queries are each
 * handed to the matching call of the controller. The app's configuration is turned into shell
 * settings on the way in.
 */
#include "app/shell_game.hpp"

#include "app/config.hpp"
#include "levels/registry.hpp"
#include "platform/stage.hpp"

namespace vm::app {
namespace {

class ShellGame : public Game {
 public:
  // Keeps a reference to env, which must outlive the game. The shell asks for a level with three
  // arguments, and the lambda adds env_ as the fourth that a LevelMaker wants. It captures this,
  // so the game must stay where it was built.
  ShellGame(GameEnv& env, LevelMaker levels)
      : env_(env),
        main_(shell::ShellPlatform{env.stage, env.sound, env.browser, env.app, env.ads, env.log},
              shell_settings(env.config),
              [this, levels = std::move(levels)](int n, ClipPtr clip, flow::RootAccess& root) {
                return levels(n, std::move(clip), root, env_);
              }) {}

  void start() override { main_.StageInit(); }

  void key(DeviceKey key) override { main_.handleKeys(key); }

  void app_event(AppEvent event) override {
    switch (event) {
      case AppEvent::Activate:
        main_.handleActivate();
        break;
      case AppEvent::Deactivate:
        main_.handleDeactivate();
        break;
      case AppEvent::StageActivate:
        main_.onResume();
        break;
    }
  }

  std::optional<std::string> query(const std::string& name, const std::vector<std::string>& args) override {
    return main_.query(name, args);
  }

 private:
  GameEnv& env_;
  shell::MainClass main_;
};

}  // namespace

shell::ShellSettings shell_settings(const Config& config) {
  shell::ShellSettings s;
  s.banner_unit = config.banner_unit_id;
  s.interstitial_unit = config.interstitial_unit_id;
  s.rewarded_unit = config.rewarded_unit_id;
  s.privacy_url = config.privacy_policy_url;
  // The level's number picks the place in walkthrough, while its walkthrough_slot picks the
  // address; the two need not be equal.
  for (const levels::LevelEntry& level : levels::level_table())
    s.walkthrough.at(static_cast<std::size_t>(level.number)) = config.walkthrough_url(level.walkthrough_slot);
  return s;
}

std::unique_ptr<Game> make_shell_game(GameEnv& env, LevelMaker levels) {
  return std::make_unique<ShellGame>(env, std::move(levels));
}

}  // namespace vm::app
