/*
 * Implements the game's services by calling the page's script and the browser. Sound, tabs, wake
 * lock and app end are thin calls outward, while the network service polls the browser's online
 * flag and reports changes. Stores are wrapped so that flush and clear also start a copy of the
 * saved files to lasting browser storage. The provider hands the same wrapper to everyone who
 * opens a name while it is held.
 */
#include "platform/web/web_services.hpp"

#include <emscripten.h>

// clang-format off
EM_JS(void, vm_web_play_sound, (const char* path), { Module.vmWeb.playSound(UTF8ToString(path)); });
EM_JS(void, vm_web_stop_sounds, (), { Module.vmWeb.stopSounds(); });
EM_JS(int, vm_web_open_tab, (const char* url), { return Module.vmWeb.openTab(UTF8ToString(url)); });
EM_JS(void, vm_web_keep_awake, (int on), { Module.vmWeb.keepAwake(!!on); });
EM_JS(void, vm_web_end_app, (), { Module.vmWeb.endApp(); });
EM_JS(int, vm_web_online, (), { return navigator.onLine ? 1 : 0; });
EM_JS(void, vm_web_sync_saves, (), { Module.vmWeb.syncSaves(); });
// clang-format on

namespace vm::web {

WebSound::WebSound(const art::Pack& pack, LogFn log) : pack_(pack), log_(std::move(log)) {}

void WebSound::play(const std::string& registered_name) {
  auto it = pack_.sounds.find(registered_name);
  // A name the pack does not list plays nothing.
  if (it == pack_.sounds.end()) return;
  vm_web_play_sound((pack_.folder + '/' + it->second).c_str());
}

void WebSound::stop_all() { vm_web_stop_sounds(); }

bool WebBrowser::open(const std::string& url) {
  std::string why;
  if (!openable_url(url, &why)) {
    // A refused address is logged through printable; only one that has passed the check is logged
    // as it stands.
    log_line(log_, "not opening \"" + printable(url) + "\": " + why);
    return false;
  }
  if (!vm_web_open_tab(url.c_str())) {
    log_line(log_, "could not open " + url + ": the browser refused a new tab");
    return false;
  }
  return true;
}

void WebAppServices::keep_awake(bool on) { vm_web_keep_awake(on ? 1 : 0); }

void WebAppServices::end_app() {
  // The page is told once, however often the game asks to end.
  if (ended_) return;
  ended_ = true;
  vm_web_end_app();
}

std::optional<std::vector<NetInterface>> WebNetwork::interfaces() {
  return std::vector<NetInterface>{{"browser", vm_web_online() != 0}};
}

// The counter starts at 0, so the first call checks at once, then calls 31, 61 and so on.
void WebNetwork::poll() {
  // Once a second at 30 ticks a second, as the desktop does.
  if (polls_++ % 30 != 0) return;
  const bool online = vm_web_online() != 0;
  // The first check only records the state: last_ is still empty, so the listener is not called
  // for the starting value.
  const bool changed = last_ && *last_ != online;
  last_ = online;
  if (changed && listener_) listener_();
}

void sync_saves() { vm_web_sync_saves(); }

namespace {

// A store whose writes reach IndexedDB as soon as the file store has made them.
class SyncedStore : public Store {
 public:
  explicit SyncedStore(std::shared_ptr<Store> inner) : inner_(std::move(inner)) {}
  std::size_t size() const override { return inner_->size(); }
  bool has(const std::string& key) const override { return inner_->has(key); }
  const nlohmann::json* get(const std::string& key) const override { return inner_->get(key); }
  // Setting a value starts no sync; it reaches the browser's storage with the next flush or clear.
  void set(const std::string& key, nlohmann::json value) override { inner_->set(key, std::move(value)); }
  nlohmann::json contents() const override { return inner_->contents(); }
  bool flush() override {
    const bool ok = inner_->flush();
    // The sync starts even when the flush failed and finishes in the background, so the result
    // speaks for the file store alone.
    sync_saves();
    return ok;
  }
  void clear() override {
    inner_->clear();
    sync_saves();
  }

 private:
  std::shared_ptr<Store> inner_;
};

}  // namespace

std::shared_ptr<Store> SyncedStoreProvider::open(const std::string& name) {
  // One store per name while it is held, as the file stores give.
  if (auto held = open_[name].lock()) return held;
  std::shared_ptr<Store> inner = files_->open(name);
  if (!inner) return nullptr;
  auto store = std::make_shared<SyncedStore>(std::move(inner));
  // Held weakly, so the map does not keep a store alive: once its last holder lets go, the next
  // open asks files_ again.
  open_[name] = store;
  return store;
}

}  // namespace vm::web
