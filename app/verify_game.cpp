/*
 * Builds the normal shell game, but wraps the controller of one level so that a shared LevelWatch
 * points at it while it lives. Code outside the game can then reach the running level through the
 * watch.
 */
#include "app/verify_game.hpp"

#include "app/game_registry.hpp"
#include "app/shell_game.hpp"
#include "flow/minimal_level.hpp"

namespace vm::app {
namespace {

// Forwards everything to the real controller and tells the watch when it goes.
class WatchedLevel final : public flow::LevelController {
 public:
  WatchedLevel(std::unique_ptr<flow::LevelController> real, std::shared_ptr<LevelWatch> watch)
      : real_(std::move(real)), watch_(std::move(watch)) {
    // The cast gives null for a controller that is not a flow::Level, and the watch is then set to
    // null.
    watch_->set(dynamic_cast<flow::Level*>(real_.get()));
  }
  ~WatchedLevel() override {
    // Cleared only while the watch still points here. If a new controller for the level is made
    // before the old one goes, the old one must not wipe out the new entry.
    if (watch_->level() == real_.get()) watch_->set(nullptr);
  }
  WatchedLevel(const WatchedLevel&) = delete;
  WatchedLevel& operator=(const WatchedLevel&) = delete;

  void SAVE_FUN() override { real_->SAVE_FUN(); }
  void REMOVE_LIST() override { real_->REMOVE_LIST(); }
  void FINAL_PAGE_FUN() override { real_->FINAL_PAGE_FUN(); }
  void dropped() override { real_->dropped(); }
  std::string escape_line() const override { return real_->escape_line(); }
  std::optional<std::string> query(const std::string& name, const std::vector<std::string>& args) override {
    return real_->query(name, args);
  }

 private:
  std::unique_ptr<flow::LevelController> real_;
  std::shared_ptr<LevelWatch> watch_;
};

}  // namespace

GameFactory watched_game(const engine::LevelContent& content, std::shared_ptr<LevelWatch> watch) {
  // The content is held by reference and must outlive the factory and the games it makes; the
  // watch is shared.
  return [&content, watch](GameEnv& env) {
    LevelMaker levels = [&content, watch](int n, ClipPtr clip, flow::RootAccess& root,
                                          GameEnv& level_env) -> std::unique_ptr<flow::LevelController> {
      if (n == content.level)
        return std::make_unique<WatchedLevel>(make_content_level(content, std::move(clip), root, level_env), watch);
      if (const engine::LevelContent* other = level_content(n))
        return make_content_level(*other, std::move(clip), root, level_env);
      // Levels without content still get a controller, though not a watched one.
      return std::make_unique<flow::MinimalLevel>(std::move(clip), root);
    };
    return make_shell_game(env, std::move(levels));
  };
}

}  // namespace vm::app
