/*
 * Runs the game in a desktop window: it finds the fonts and the folder for saved games, builds the
 * services, starts the session and hands the window a set of hooks that call back into it. Input,
 * ticks and the layers to draw then pass through these hooks. A missing font, a missing save
 * folder or a failing window is told on err and gives exit code 2.
 */
#include <SDL_hints.h>

#include <iostream>
#include <memory>

#include "app/game_registry.hpp"
#include "app/modes.hpp"
#include "app/session.hpp"
#include "platform/sdl/fonts.hpp"
#include "platform/sdl/mixer_sound.hpp"
#include "platform/sdl/window.hpp"
#include "platform/desktop/desktop_app_services.hpp"
#include "platform/desktop/house_ads.hpp"
#include "platform/desktop/file_store.hpp"
#include "platform/desktop/real_browser.hpp"
#include "platform/desktop/real_network.hpp"
#include "platform/desktop/save_dir.hpp"

namespace vm::app {
namespace {

struct Fonts {
  std::string regular, bold, error;
};

Fonts find_fonts(const Options& o) {
  Fonts f;
  f.regular = sdl::find_font(o.font, false, &f.error);
  // Bold is sought only once regular is found, so an empty bold stands for a failure of either,
  // with the reason in error. That is why run_window_mode tests bold alone.
  if (!f.regular.empty()) f.bold = sdl::find_font(o.bold_font, true, &f.error);
  return f;
}

// On the desktop the adverts are the game's own house adverts, drawn over
// the stage; --ads off makes the service one that is not available.
sdl::WindowHooks window_hooks(Session& session, DesktopAppServices& app, HouseAds*& ads) {
  sdl::WindowHooks h;
  // ads is the caller's own pointer, not a copy, so the hooks see the adverts object whenever it
  // comes to be made. Until then it is null, hence the test in each hook that uses it.
  h.pointer = [&session, &ads](PointerAction a, Point p) {
    // An advert on screen takes the presses in its area, as an advert view would.
    if (ads && ads->handle_pointer(a, p)) return;
    session.stage().queue_pointer(a, p);
  };
  h.key = [&session](DeviceKey k) { session.game().key(k); };
  h.app = [&session](AppEvent e) { session.game().app_event(e); };
  h.tick = [&session, &ads] {
    session.tick();
    if (ads) ads->tick();
  };
  h.layers = [&session, &ads] {
    std::vector<const Clip*> layers = session.layers();
    if (ads)
      for (const Clip* c : ads->layers()) layers.push_back(c);
    return layers;
  };
  h.should_quit = [&app] { return app.should_quit(); };
  return h;
}

}  // namespace

int run_window_mode(const ModeInput& in) {
  const Options& o = in.options;
  std::ostream& err = in.err;
  auto say = [&err](const std::string& line) { err << "vellmoor: " << line << '\n'; };
  Fonts fonts = find_fonts(o);
  if (fonts.bold.empty()) {
    say(fonts.error);
    return 2;
  }
  // The name the sound server and the desktop show for the game.
  SDL_SetHint(SDL_HINT_APP_NAME, "Vellmoor");
  std::string error;
  const std::string save_dir = o.store_dir.empty() ? default_save_dir(&error, say) : o.store_dir;
  if (save_dir.empty()) {
    say("no folder for saved games: " + error);
    return 2;
  }
  sdl::MixerSound sound(in.pack, say);
  RealBrowser browser(say);
  DesktopAppServices app;
  RealNetwork network;
  FileStoreProvider stores(save_dir, say);
  HouseAds* house_ads = nullptr;
  SessionServices services{sound, browser, app, network, stores, [&](Stage& stage) {
                             auto ads = std::make_unique<HouseAds>(in.pack, stage.scheduler(), stage.context(),
                                                                   o.ads, say);
                             // The bare pointer is taken before ownership passes on in the
                             // unique_ptr. house_ads only looks at the object and must not delete
                             // it.
                             house_ads = ads.get();
                             return std::unique_ptr<AdsService>(std::move(ads));
                           }};
  SessionHooks hooks;
  if (o.trace)
    hooks.trace = [&in](std::int64_t ms, std::string_view kind, std::string_view name) {
      in.out << "[" << ms << " ms] " << kind << ' ' << name << '\n';
    };
  hooks.warn = [&err](const std::string& w) { err << "warning: " << w << '\n'; };
  hooks.log = [&err](const std::string& line) { err << "log: " << line << '\n'; };
  // Declared after the services and house_ads, so it is destroyed before them when the function
  // returns.
  Session session(in.pack, in.config, services, registration_for(in.options).factory, std::move(hooks));
  session.start();

  sdl::WindowOptions wo;
  wo.font_path = fonts.regular;
  wo.bold_font_path = fonts.bold;
  wo.pack = &in.pack;
  wo.max_ticks = o.ticks;
  wo.full_screen = o.fullscreen;
  wo.app_id = VELLMOOR_APP_ID;
  wo.screenshot = o.screenshot;
  const int code = sdl::run_window(wo, window_hooks(session, app, house_ads), &error);
  if (code != 0) say(error);
  // Any nonzero code from the window becomes 2, the same as the early returns.
  return code == 0 ? 0 : 2;
}

}  // namespace vm::app
