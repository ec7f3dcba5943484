/*
 * Wires the fakes into a Session. The adverts come into being only when the session calls make_ads
 * with its stage; the session owns them, and ads_ merely borrows.
 */
#include "app/fake_run.hpp"

#include "platform/fakes/fake_ads.hpp"

namespace vm::app {

FakeRun::FakeRun(const art::Pack& pack, const Config& config, StoreProvider& stores, const FakeDevice& device,
                 const GameFactory& factory, SessionHooks hooks) {
  network_.set_up(device.network_up);
  // The log hook is copied here because hooks itself is moved into the session below.
  auto make_ads = [this, device, log = hooks.log](Stage& stage) {
    auto ads = std::make_unique<FakeAds>(stage.scheduler(), log);
    ads->set_available(device.ads_available);
    ads->set_fill(device.ads_fill);
    ads_ = ads.get();
    return std::unique_ptr<AdsService>(std::move(ads));
  };
  SessionServices services{sound_, browser_, app_, network_, stores, make_ads};
  session_ = std::make_unique<Session>(pack, config, services, factory, std::move(hooks));
}

// The session goes first, while the fakes handed to it still exist.
FakeRun::~FakeRun() { session_.reset(); }

}  // namespace vm::app
