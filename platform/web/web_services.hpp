#pragma once
// The platform services of the web build, on what a browser offers:
//  * WebSound: the pack's sounds through Web Audio, which the page starts at
//    the first press or key (browsers keep audio off until then).
//  * WebBrowser: an address opens in a new tab (only plain web addresses,
//    as on the desktop).
//  * WebAppServices: the Screen Wake Lock keeps the screen on; ending the app
//    stops the main loop and the page says that the game has ended.
//  * WebNetwork: the browser's online flag, as one interface, checked once a
//    second at the logic tick.
//  * SyncedStoreProvider: the desktop's file stores in a folder the page
//    keeps in IndexedDB (Emscripten's IDBFS); every save and every clear is
//    written through to IndexedDB at once.

#include <map>
#include <memory>
#include <string>

#include "platform/art.hpp"
#include "platform/services/app_services.hpp"
#include "platform/services/browser.hpp"
#include "platform/services/log.hpp"
#include "platform/services/network.hpp"
#include "platform/services/sound.hpp"
#include "platform/services/store.hpp"

namespace vm::web {

class WebSound : public Sound {
 public:
  WebSound(const art::Pack& pack, LogFn log);
  void play(const std::string& registered_name) override;
  void stop_all() override;

 private:
  const art::Pack& pack_;
  LogFn log_;
};

class WebBrowser : public Browser {
 public:
  explicit WebBrowser(LogFn log) : log_(std::move(log)) {}
  bool open(const std::string& url) override;

 private:
  LogFn log_;
};

class WebAppServices : public AppServices {
 public:
  void keep_awake(bool on) override;
  void end_app() override;
  bool ended() const override { return ended_; }

 private:
  bool ended_ = false;
};

class WebNetwork : public Network {
 public:
  std::optional<std::vector<NetInterface>> interfaces() override;
  void set_change_listener(std::function<void()> listener) override { listener_ = std::move(listener); }
  void poll() override;

 private:
  int polls_ = 0;
  std::optional<bool> last_;
  std::function<void()> listener_;
};

class SyncedStoreProvider : public StoreProvider {
 public:
  // `files` keeps the records in the synced folder; saves are written
  // through to IndexedDB after it has written them.
  explicit SyncedStoreProvider(std::unique_ptr<StoreProvider> files) : files_(std::move(files)) {}
  std::shared_ptr<Store> open(const std::string& name) override;
  // The synced folder is the device: what it holds is what IndexedDB gets.
  std::optional<nlohmann::json> on_device(const std::string& name) const override { return files_->on_device(name); }
  std::string location(const std::string& name) const override { return files_->location(name); }

 private:
  std::unique_ptr<StoreProvider> files_;
  std::map<std::string, std::weak_ptr<Store>> open_;
};

// Starts writing the synced folder to IndexedDB (finishes in the background).
void sync_saves();

}  // namespace vm::web
