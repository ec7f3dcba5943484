// The game in a web browser. The page (index.html, backend.js) has put the
// art pack under /game and the saved games' folder (kept in IndexedDB) at
// /saves before main() runs; main() wires the web services to the same
// session the desktop runs and hands the browser the main loop.

#include <emscripten.h>

#include <iostream>
#include <memory>
#include <string>

#include "app/config.hpp"
#include "app/game_registry.hpp"
#include "app/session.hpp"
#include "platform/art_loader.hpp"
#include "platform/desktop/file_store.hpp"
#include "platform/desktop/house_ads.hpp"
#include "platform/desktop/house_ads_art.hpp"
#include "platform/web/canvas_renderer.hpp"
#include "platform/web/web_loop.hpp"
#include "platform/web/web_services.hpp"

// clang-format off
EM_JS(void, vm_web_stage_size, (float w, float h), { Module.stageWidth = w; Module.stageHeight = h; });
EM_JS(void, vm_web_fail, (const char* message), { Module.vmWeb.fail(UTF8ToString(message)); });
// clang-format on

namespace {

void say(const std::string& line) { std::cerr << "vellmoor: " << line << '\n'; }

// Everything one run of the game holds; it lives as long as the page.
struct WebGame {
  WebGame(const vm::art::Pack& pack, const vm::app::Config& config)
      : sound(pack, say),
        browser(say),
        stores(std::make_unique<vm::FileStoreProvider>("/saves", say)),
        renderer(pack),
        session(pack, config,
                vm::app::SessionServices{sound, browser, app, network, stores,
                                         [this, &pack](vm::Stage& stage) {
                                           auto ads = std::make_unique<vm::HouseAds>(
                                               pack, stage.scheduler(), stage.context(), true, say);
                                           house_ads = ads.get();
                                           return std::unique_ptr<vm::AdsService>(std::move(ads));
                                         }},
                vm::app::game_registration().factory, hooks()) {}

  static vm::app::SessionHooks hooks() {
    vm::app::SessionHooks h;
    h.warn = [](const std::string& w) { std::cerr << "warning: " << w << '\n'; };
    h.log = [](const std::string& line) { std::cerr << "log: " << line << '\n'; };
    return h;
  }

  vm::web::LoopHooks loop_hooks() {
    vm::web::LoopHooks h;
    h.pointer = [this](vm::PointerAction a, vm::Point p) {
      // An advert on screen takes the presses in its area, as on the desktop.
      if (house_ads && house_ads->handle_pointer(a, p)) return;
      session.stage().queue_pointer(a, p);
    };
    h.key = [this](vm::DeviceKey k) { session.game().key(k); };
    h.app = [this](vm::AppEvent e) { session.game().app_event(e); };
    h.tick = [this] {
      session.tick();
      if (house_ads) house_ads->tick();
    };
    h.draw = [this] {
      std::vector<const vm::Clip*> layers = session.layers();
      if (house_ads)
        for (const vm::Clip* c : house_ads->layers()) layers.push_back(c);
      renderer.draw(layers);
    };
    h.should_quit = [this] { return app.ended(); };
    return h;
  }

  vm::web::WebSound sound;
  vm::web::WebBrowser browser;
  vm::web::WebAppServices app;
  vm::web::WebNetwork network;
  vm::web::SyncedStoreProvider stores;
  vm::HouseAds* house_ads = nullptr;
  vm::web::CanvasRenderer renderer;
  vm::app::Session session;
};

WebGame* g_game = nullptr;

}  // namespace

// The root clip's current label, for the page's tests and its start-up timing.
extern "C" EMSCRIPTEN_KEEPALIVE const char* vm_web_screen() {
  static std::string label;
  label = g_game ? g_game->session.stage().root()->current_label() : std::string();
  return label.c_str();
}

// The full-screen house advert on screen and where its close control is, as
// "none" or "interstitial 400,240", for the page's tests.
extern "C" EMSCRIPTEN_KEEPALIVE const char* vm_web_advert() {
  static std::string answer;
  answer = "none";
  if (!g_game || !g_game->house_ads) return answer.c_str();
  const std::string kind = g_game->house_ads->advert_on_screen();
  const std::vector<const vm::Clip*> layers = g_game->house_ads->layers();
  if (kind == "none" || layers.empty()) return answer.c_str();
  answer = kind;
  if (vm::ClipPtr close = layers.back()->child(vm::kHouseCloseButton)) {
    const vm::Point c = close->bounds().centre();
    answer += " " + std::to_string(c.x) + "," + std::to_string(c.y);
  }
  return answer.c_str();
}

int main() {
  const vm::app::GameRegistration& reg = vm::app::game_registration();
  static vm::art::LoadResult loaded = vm::art::load_pack("/game");
  if (!loaded.ok()) {
    std::string text = "the art pack cannot be used:";
    for (const std::string& e : loaded.errors) text += "\n" + e;
    vm_web_fail(text.c_str());
    return 1;
  }
  const std::vector<std::string> missing = vm::art::check_contract(*loaded.pack, reg.art_contract);
  if (!missing.empty()) {
    std::string text = "the art pack lacks what the game needs:";
    for (const std::string& m : missing) text += "\n" + m;
    vm_web_fail(text.c_str());
    return 1;
  }
  vm_web_stage_size(loaded.pack->stage_width, loaded.pack->stage_height);
  static const vm::app::Config config = vm::app::default_config();
  g_game = new WebGame(*loaded.pack, config);
  g_game->session.start();
  vm::web::run_loop(g_game->loop_hooks());
  return 0;
}
