// The demo art pack, drawn headless and (with a display) in a real window.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/art_loader.hpp"
#include "platform/sdl/headless.hpp"
#include "platform/sdl/window.hpp"
#include "render_support.hpp"

namespace vm::render_test {
namespace {

// Loads the demo pack, lets its stage run 25 ticks and checks the picture at a few points: drawn
// headless at two sizes, then drawn in a window and read back from its screenshot. Both routes end
// in expect_demo_picture, so they are held to the same colours. A pack that fails to load fails
// the test and comes back empty, so each test asserts on pack.root before it builds a stage.
art::Pack demo_pack() {
  art::LoadResult r = art::load_pack(std::string(VELLMOOR_ASSET_DIR) + "/demo");
  EXPECT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors.front());
  return r.ok() ? std::move(*r.pack) : art::Pack{};
}

int light_pixels(SDL_Surface* s, int x, int y, int w, int h) {
  int n = 0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) {
      const Rgba p = pixel(s, i, j);
      if (p.r > 200 && p.g > 200 && p.b > 200) ++n;
    }
  return n;
}

// Checks that hold for the demo's picture at any output size.
void expect_demo_picture(SDL_Surface* s) {
  // A fatal check leaves only this function, so the calling test goes on to its next picture.
  ASSERT_TRUE(s);
  // At 800 x 480 the steps are 100 and 10 pixels, so the ground is read at (400, 460); at 1600 x
  // 960 they double and the same stage point is read.
  const int sx = s->w / 8, sy = s->h / 48;  // 100 stage units across, 10 down
  EXPECT_TRUE(close_to(pixel(s, 4 * sx, 46 * sy), 0x0f, 0x1c, 0x33)) << "ground";
  EXPECT_TRUE(close_to(pixel(s, 1 * sx, 4 * sy), 0x14, 0x21, 0x3d)) << "night sky";
  // The light title, in its box.
  EXPECT_GT(light_pixels(s, s->w * 150 / 800, s->h * 22 / 480, s->w * 500 / 800, s->h * 60 / 480), 500);
}

TEST(DemoPack, DrawsHeadless) {
  art::Pack pack = demo_pack();
  ASSERT_FALSE(pack.root.empty());
  Stage stage(pack);
  stage.run_ticks(25);  // some animation under way
  expect_demo_picture(render_via_png(stage, "demo_headless").get());
  expect_demo_picture(render_via_png(stage, "demo_headless_large", 1600, 960).get());
}

TEST(DemoPack, DrawsInAWindow) {
  if (!have_display()) GTEST_SKIP() << "no display";
  art::Pack pack = demo_pack();
  ASSERT_FALSE(pack.root.empty());
  Stage stage(pack);
  sdl::WindowHooks hooks;
  // The hooks hold the stage by reference, so it has to outlive run_window.
  hooks.tick = [&] { stage.tick(); };
  hooks.layers = [&] { return std::vector<const Clip*>{stage.root().get()}; };
  hooks.pointer = [&](PointerAction a, Point p) { stage.queue_pointer(a, p); };
  sdl::WindowOptions opt;
  opt.pack = &pack;
  opt.font_path = regular_font();
  opt.bold_font_path = bold_font();
  opt.max_ticks = 25;
  std::filesystem::create_directories("render_pictures");
  opt.screenshot = "render_pictures/demo_window.png";
  std::string error;
  ASSERT_EQ(sdl::run_window(opt, hooks, &error), 0) << error;
  sdl::SurfacePtr loaded(IMG_Load(opt.screenshot.c_str()));
  ASSERT_TRUE(loaded);
  // IMG_Load picks the surface format from the file, so the picture is brought to one known format
  // before its pixels are read.
  sdl::SurfacePtr shot(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  expect_demo_picture(shot.get());
}

}  // namespace
}  // namespace vm::render_test
