// Leaving the app in the middle of a level by any way out of the window
// loop (the window closed, a phone ending the app, SIGTERM, SIGINT) saves
// the game first, as going to the background does. Under a display (Xvfb in
// CI); skipped without one.
#include <gtest/gtest.h>

#include <SDL.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/config.hpp"
#include "app/driver.hpp"
#include "app/game_registry.hpp"
#include "app/temp_folder.hpp"
#include "platform/sdl/window.hpp"
#include "platform/desktop/file_store.hpp"
#include "tests/shared/level_game.hpp"

namespace vm::test {
namespace {

bool have_display() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

// To room "a2" of a new game of Level 1; Play has emptied the store.
const char kIntoTheLevel[] =
    "wait 4500\npress play_btn\npress next_btns\nwait 300\npress L1\nwait 2000\npress Play_level\n"
    "press RightBtn\nwait 100\nexpect store Vellmoor_01 == empty\n";

void push(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  SDL_PushEvent(&e);
}

struct WayOut {
  const char* what;
  std::function<void()> leave;
};

TEST(QuitSaves, EveryWayOutOfTheWindowLoopSavesTheLevel) {
  if (!have_display()) GTEST_SKIP() << "no display";
  const std::vector<WayOut> ways = {
      {"window closed", [] { push(SDL_QUIT); }},
      {"app terminating", [] { push(SDL_APP_TERMINATING); }},
      {"SIGTERM", [] { std::raise(SIGTERM); }},
      {"SIGINT", [] { std::raise(SIGINT); }},
  };
  for (const WayOut& way : ways) {
    SCOPED_TRACE(way.what);
    app::TempFolder folder("vellmoor-quit-test", nullptr);
    FileStoreProvider stores(folder.path(), {});
    std::ostringstream out, err;
    const app::Config config = app::default_config();
    app::Driver driver(game_level_pack(), config, stores, app::game_registration().factory, {}, out, err);
    ASSERT_EQ(driver.run(app::parse_script(kIntoTheLevel)), app::kExitPassed) << out.str() << err.str();
    app::FakeRun& run = driver.current();

    long ticks = 0;
    sdl::WindowHooks hooks;
    hooks.app = [&](AppEvent e) { run.game().app_event(e); };
    hooks.tick = [&] {
      if (++ticks == 3) way.leave();
      run.session().tick();
    };
    hooks.layers = [&] { return run.session().layers(); };
    hooks.warn = [](const std::string&) {};
    sdl::WindowOptions opt;
    opt.pack = &game_level_pack();
    opt.max_ticks = 300;  // ten seconds: a way out that does not end the loop fails below
    std::string error;
    ASSERT_EQ(sdl::run_window(opt, hooks, &error), 0) << error;
    EXPECT_LT(ticks, 300) << "the loop did not end";

    auto saved = FileStoreProvider(folder.path(), {}).open("Vellmoor_01");
    ASSERT_TRUE(saved);
    ASSERT_NE(saved->get("GME_FRAME"), nullptr) << "no save on disk";
    EXPECT_EQ(*saved->get("GME_FRAME"), 3);  // room "a2"
    EXPECT_EQ(*saved->get("GME_STARTED"), true);
  }
}

}  // namespace
}  // namespace vm::test
