/*
 * Supplies a Game whose handlers do nothing and whose query gives nullopt, which sends
 * Driver::answer on to its closing error messages.
 */
#include "app/art_only_game.hpp"

namespace vm::app {
namespace {

class ArtOnlyGame : public Game {
 public:
  void start() override {}
  void key(DeviceKey) override {}
  void app_event(AppEvent) override {}
  std::optional<std::string> query(const std::string&, const std::vector<std::string>&) override {
    return std::nullopt;
  }
};

}  // namespace

std::unique_ptr<Game> make_art_only_game(GameEnv&) { return std::make_unique<ArtOnlyGame>(); }

}  // namespace vm::app
