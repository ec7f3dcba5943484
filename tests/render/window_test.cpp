// The real window loop, under a display (Xvfb in CI); skipped without one.

#include <SDL_image.h>
#include <gtest/gtest.h>


#include "platform/sdl/window.hpp"
#include "render_support.hpp"

namespace vm::render_test {
namespace {

// Runs the real window loop for a few ticks and checks what comes out of it: the hooks called, the
// exit code and the saved picture. Input is made by pushing SDL events from inside the tick hook,
// and it comes back through the pointer and key hooks into a log. The hooks capture locals by
// reference, so those must live until run_window returns. load() reads the screenshot back in one
// fixed pixel format and gives null when the image cannot be read.
sdl::SurfacePtr load(const std::string& file) {
  sdl::SurfacePtr s(IMG_Load(file.c_str()));
  if (!s) return nullptr;
  return sdl::SurfacePtr(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

void push(SDL_Event e) { SDL_PushEvent(&e); }

TEST(Window, TicksDrawsPassesInputAndWritesTheLastFrame) {
  if (!have_display()) GTEST_SKIP() << "no display";
  art::Pack pack = two_level_pack({rect(0, 0, 800, 480, kWhite), rect(100, 100, 200, 100, kRed)}, {});
  Stage stage(pack);
  const std::string shot = scratch_dir("window") + "/shot.png";

  std::vector<std::string> log;
  long ticks = 0;
  sdl::WindowHooks hooks;
  hooks.tick = [&] {
    // Only the first tick sends input; otherwise the log would repeat it for each tick.
    if (++ticks != 1) return;
    // Events made up here reach the loop's next poll like real ones.
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 60;
    push(e);
    // The same event is reused, so the release keeps the button and position of the press.
    e.type = SDL_MOUSEBUTTONUP;
    push(e);
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    push(k);
  };
  hooks.pointer = [&](PointerAction a, Point p) {
    log.push_back((a == PointerAction::Down ? "down " : a == PointerAction::Up ? "up " : "move ") +
                  std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)));
  };
  hooks.key = [&](DeviceKey k) { log.push_back(k == DeviceKey::Back ? "back" : "other key"); };
  hooks.layers = [&] { return std::vector<const Clip*>{stage.root().get()}; };

  sdl::WindowOptions opt;
  opt.width = 400;
  opt.height = 240;
  opt.pack = &pack;
  opt.font_path = regular_font();
  opt.max_ticks = 6;
  opt.screenshot = shot;
  std::string error;
  ASSERT_EQ(sdl::run_window(opt, hooks, &error), 0) << error;
  EXPECT_EQ(ticks, 6);
  // The window is half the size of the 800 x 480 art, so the click at 100,60 arrives as 200,120.
  EXPECT_EQ(log, (std::vector<std::string>{"down 200,120", "up 200,120", "back"}));

  auto png = load(shot);
  ASSERT_TRUE(png) << IMG_GetError();
  ASSERT_EQ(png->w, 400);
  ASSERT_EQ(png->h, 240);
  // Pixel (100, 75) is (200, 150) in the art, the centre of the red rectangle; (40, 40) is (80,
  // 80), outside it.
  EXPECT_TRUE(close_to(pixel(png.get(), 100, 75), 255, 0, 0));
  EXPECT_TRUE(close_to(pixel(png.get(), 40, 40), 255, 255, 255));
}

TEST(Window, EndsWhenTheGameAsks) {
  if (!have_display()) GTEST_SKIP() << "no display";
  art::Pack pack = two_level_pack({rect(0, 0, 800, 480, kBlue)}, {});
  long ticks = 0;
  sdl::WindowHooks hooks;
  hooks.tick = [&] { ++ticks; };
  hooks.should_quit = [&] { return ticks >= 3; };
  sdl::WindowOptions opt;
  opt.pack = &pack;
  std::string error;
  ASSERT_EQ(sdl::run_window(opt, hooks, &error), 0) << error;
  // An exact count shows that no further tick runs once should_quit turns true.
  EXPECT_EQ(ticks, 3);
}

TEST(Window, WithoutAPackNothingOpens) {
  sdl::WindowHooks hooks;
  std::string error;
  // There is no display check here: the missing pack must be reported with or without one.
  EXPECT_EQ(sdl::run_window(sdl::WindowOptions{}, hooks, &error), 1);
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace vm::render_test
