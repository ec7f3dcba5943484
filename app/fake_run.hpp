#pragma once
// One run of the app on a pretend device, for the automation driver: fake
// sound, browser, app services, network and adverts around a Session. The
// level stores are the caller's, so a later run finds what this one saved.

#include <memory>

#include "app/session.hpp"
#include "platform/fakes/fake_app_services.hpp"
#include "platform/fakes/fake_browser.hpp"
#include "platform/fakes/fake_network.hpp"
#include "platform/fakes/fake_sound.hpp"

namespace vm {
class FakeAds;
}

namespace vm::app {

// The state of the device that outlives a run of the app.
struct FakeDevice {
  bool network_up = true;
  bool ads_available = true;  // false: the advertising service is not there at all
  bool ads_fill = true;       // whether advert loads succeed
};

class FakeRun {
 public:
  FakeRun(const art::Pack& pack, const Config& config, StoreProvider& stores, const FakeDevice& device,
          const GameFactory& factory, SessionHooks hooks);
  ~FakeRun();
  FakeRun(const FakeRun&) = delete;
  FakeRun& operator=(const FakeRun&) = delete;

  Session& session() { return *session_; }
  Stage& stage() { return session_->stage(); }
  Game& game() { return session_->game(); }
  FakeSound& sound() { return sound_; }
  FakeBrowser& browser() { return browser_; }
  FakeAppServices& app() { return app_; }
  FakeNetwork& network() { return network_; }
  FakeAds& ads() { return *ads_; }

 private:
  FakeSound sound_;
  FakeBrowser browser_;
  FakeAppServices app_;
  FakeNetwork network_;
  FakeAds* ads_ = nullptr;  // owned by the session
  std::unique_ptr<Session> session_;
};

}  // namespace vm::app
