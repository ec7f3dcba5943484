/*
 * Builds the stage, the adverts, the save notice and the game in that order, and passes ticks on
 * to the network and the stage. The game reaches the rest through env_, which holds references to
 * them.
 */
#include "app/session.hpp"

#include "platform/services/ads.hpp"
#include "platform/services/network.hpp"

namespace vm::app {
namespace {

std::unique_ptr<Stage> make_stage(const art::Pack& pack, SessionHooks& hooks) {
  auto stage = std::make_unique<Stage>(pack);
  if (hooks.trace) stage->set_trace(hooks.trace);
  if (hooks.warn) stage->set_warn(hooks.warn);
  return stage;
}

std::function<void(const std::string&)> or_silent(std::function<void(const std::string&)> log) {
  if (log) return log;
  return [](const std::string&) {};
}

}  // namespace

// The order of the members matters: the adverts and the notice need the stage, and the factory
// needs a filled env_.
Session::Session(const art::Pack& pack, const Config& config, SessionServices services, const GameFactory& factory,
                 SessionHooks hooks)
    : stage_(make_stage(pack, hooks)),
      ads_(services.make_ads(*stage_)),
      notice_(std::make_unique<SaveNotice>(*stage_)),
      network_(services.network),
      env_{*stage_,         services.sound, services.browser, services.app,
           services.network, *ads_,         services.stores,  config,
           or_silent(std::move(hooks.log)), [this] { notice_->show(); }},
      game_(factory(env_)) {}

Session::~Session() {
  // The game goes while the services in env_ still exist. The adverts follow, ahead of the notice
  // and the stage they were made on.
  game_.reset();
  ads_.reset();
}

void Session::start() {
  if (started_) return;
  started_ = true;
  game_->start();
}

void Session::tick() {
  network_.poll();
  stage_->tick();
}

std::vector<const Clip*> Session::layers() const {
  std::vector<const Clip*> out{stage_->root().get()};
  for (const Clip* c : game_->overlay_layers())
    if (c) out.push_back(c);
  // Added last, so the notice is drawn over the game's own layers.
  if (const Clip* notice = notice_->layer()) out.push_back(notice);
  return out;
}

}  // namespace vm::app
