// Full screen on F11 or Alt+Enter, and the game's icon drawn from its art.

#include "platform/sdl/window_comforts.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/art_loader.hpp"
#include "platform/sdl/app_icon.hpp"
#include "platform/sdl/window.hpp"
#include "render_support.hpp"

namespace vm::render_test {
namespace {

SDL_Event key(SDL_Scancode code, Uint16 mod = KMOD_NONE, Uint32 type = SDL_KEYDOWN, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat;
  return e;
}

TEST(WindowComforts, F11AndAltEnterSwitchFullScreenAndNothingElseDoes) {
  struct Case {
    SDL_Event event;
    bool toggles;
    const char* what;
  };
  const Case cases[] = {
      {key(SDL_SCANCODE_F11), true, "F11"},
      {key(SDL_SCANCODE_RETURN, KMOD_LALT), true, "left Alt+Enter"},
      {key(SDL_SCANCODE_RETURN, KMOD_RALT), true, "right Alt+Enter"},
      {key(SDL_SCANCODE_KP_ENTER, KMOD_LALT), true, "Alt+keypad Enter"},
      {key(SDL_SCANCODE_RETURN), false, "Enter alone"},
      {key(SDL_SCANCODE_RETURN, KMOD_LCTRL), false, "Ctrl+Enter"},
      {key(SDL_SCANCODE_ESCAPE), false, "Escape (the back key)"},
      {key(SDL_SCANCODE_F11, KMOD_NONE, SDL_KEYUP), false, "F11 released"},
      {key(SDL_SCANCODE_F11, KMOD_NONE, SDL_KEYDOWN, 1), false, "F11 held (key repeat)"},
  };
  for (const Case& c : cases) EXPECT_EQ(sdl::is_full_screen_toggle(c.event), c.toggles) << c.what;
}

TEST(WindowComforts, F11SwitchesTheWindowToFullScreenAndBack) {
  if (!have_display()) GTEST_SKIP() << "no display";
  art::Pack pack = two_level_pack({rect(0, 0, 800, 480, kWhite)}, {});
  Stage stage(pack);
  std::vector<bool> told;
  std::vector<std::string> keys;
  auto press_f11 = [] {
    SDL_Event e = key(SDL_SCANCODE_F11);
    SDL_PushEvent(&e);
  };
  long ticks = 0;
  sdl::WindowHooks hooks;
  hooks.tick = [&] {
    if (++ticks == 1) press_f11();
  };
  hooks.key = [&](DeviceKey) { keys.push_back("key"); };
  // The second press follows the first switch, so a slow machine that runs
  // several ticks per poll still sees both.
  hooks.full_screen = [&](bool full) {
    told.push_back(full);
    if (told.size() == 1) press_f11();
  };
  hooks.should_quit = [&] { return told.size() >= 2; };
  hooks.layers = [&] { return std::vector<const Clip*>{stage.root().get()}; };
  sdl::WindowOptions opt;
  opt.width = 400;
  opt.height = 240;
  opt.pack = &pack;
  opt.max_ticks = 300;  // a bound, should the switches never come
  opt.app_id = "com.example.test";
  ::unsetenv("SDL_VIDEO_WAYLAND_WMCLASS");
  std::string error;
  ASSERT_EQ(sdl::run_window(opt, hooks, &error), 0) << error;
  // On Wayland the window is known by the desktop entry's id.
  ASSERT_NE(std::getenv("SDL_VIDEO_WAYLAND_WMCLASS"), nullptr);
  EXPECT_STREQ(std::getenv("SDL_VIDEO_WAYLAND_WMCLASS"), "com.example.test");
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
  EXPECT_TRUE(keys.empty());  // the switch is the window's, not a key of the game
}

TEST(AppIcon, TheGamesIconIsItsArtOnATransparentSquare) {
  art::LoadResult loaded = art::load_pack(VELLMOOR_ASSET_DIR "/game");
  ASSERT_TRUE(loaded.ok());
  for (int size : {16, 48, 256}) {
    std::string error;
    sdl::SurfacePtr icon = sdl::render_app_icon(*loaded.pack, size, &error);
    ASSERT_TRUE(icon) << error;
    EXPECT_EQ(icon->w, size);
    EXPECT_EQ(icon->h, size);
    EXPECT_EQ(pixel(icon.get(), 0, 0).a, 0) << size;  // rounded corner
    const Rgba middle = pixel(icon.get(), size / 2, size / 2);
    EXPECT_EQ(middle.a, 255) << size;
  }
  // At full size the lit door of the house is amber, the sky night blue.
  std::string error;
  sdl::SurfacePtr big = sdl::render_app_icon(*loaded.pack, 256, &error);
  ASSERT_TRUE(big) << error;
  EXPECT_TRUE(close_to(pixel(big.get(), 150, 170), 0xe9, 0xc4, 0x6a)) << pixel(big.get(), 150, 170).r;
  EXPECT_TRUE(close_to(pixel(big.get(), 200, 40), 0x1b, 0x30, 0x42));
}

TEST(AppIcon, APackWithoutAnIconHasNone) {
  art::Pack pack = two_level_pack({rect(0, 0, 800, 480, kWhite)}, {});
  std::string error;
  EXPECT_FALSE(sdl::render_app_icon(pack, 64, &error));
  EXPECT_NE(error.find("no AppIcon symbol"), std::string::npos) << error;
}

}  // namespace
}  // namespace vm::render_test
