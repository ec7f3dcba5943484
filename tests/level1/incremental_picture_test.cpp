// Every frame of the Level 1 walkthrough drawn twice: repainting only what
// changed since the last frame, and whole. The two pictures must agree pixel
// for pixel, frame after frame: on SDL's software renderer (the headless
// path), and, where a display is there, on a window's renderer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <sstream>

#include "app/driver.hpp"
#include "app/game_registry.hpp"
#include "app/options.hpp"
#include "platform/sdl/fonts.hpp"
#include "platform/sdl/renderer.hpp"
#include "platform/sdl/sdl_handles.hpp"
#include "platform/fakes/memory_store.hpp"
#include "tests/shared/level_game.hpp"

namespace vm::test {
namespace {

struct Canvas {
  sdl::SurfacePtr surface;
  sdl::RendererPtr soft;
  std::unique_ptr<sdl::Renderer> renderer;

  Canvas(const art::Pack& pack, const std::string& font, const std::string& bold, bool incremental)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888)),
        soft(SDL_CreateSoftwareRenderer(surface.get())),
        renderer(std::make_unique<sdl::Renderer>(soft.get(), pack, font, bold)) {
    renderer->set_incremental(incremental);
  }
};

// First differing pixel, or -1.
long first_difference(SDL_Surface* a, SDL_Surface* b) {
  for (int y = 0; y < a->h; ++y) {
    const auto* ra = static_cast<const std::uint32_t*>(a->pixels) + y * (a->pitch / 4);
    const auto* rb = static_cast<const std::uint32_t*>(b->pixels) + y * (b->pitch / 4);
    if (std::memcmp(ra, rb, static_cast<std::size_t>(a->w) * 4) == 0) continue;
    for (int x = 0; x < a->w; ++x)
      if (ra[x] != rb[x]) return static_cast<long>(y) * a->w + x;
  }
  return -1;
}

// Plays the walkthrough on the whole game, calling `frame` after every tick.
void play_walkthrough(const std::function<void(app::FakeRun&)>& frame) {
  app::DriverSettings settings;
  settings.after_tick = frame;
  MemoryStoreProvider stores;
  const app::Config config = app::default_config();
  std::ostringstream out, err;
  app::Driver driver(game_level_pack(), config, stores, app::game_registration().factory, settings, out, err);
  const int code = driver.run(app::load_script(VM_TEST_FIXTURES "/level1/walkthrough.txt"));
  ASSERT_EQ(code, 0) << out.str() << err.str();
}

struct Fonts {
  std::string regular, bold, error;
  Fonts() : regular(sdl::find_font("", false, &error)), bold(sdl::find_font("", true, &error)) {}
};

TEST(IncrementalPictures, EveryFrameOfTheWalkthroughMatchesAWholeRedraw) {
  const art::Pack& pack = game_level_pack();
  const Fonts fonts;
  if (fonts.regular.empty()) GTEST_SKIP() << "no font: " << fonts.error;
  Canvas kept(pack, fonts.regular, fonts.bold, true), whole(pack, fonts.regular, fonts.bold, false);

  long frames = 0, changed = 0, mismatches = 0;
  long long repainted = 0;
  play_walkthrough([&](app::FakeRun& run) {
    const std::vector<const Clip*> layers = run.session().layers();
    const bool drew = kept.renderer->draw(layers);
    whole.renderer->draw(layers);
    ++frames;
    changed += drew ? 1 : 0;
    repainted += kept.renderer->last_stats().repainted;
    const long at = first_difference(kept.surface.get(), whole.surface.get());
    if (at >= 0 && ++mismatches <= 3)
      ADD_FAILURE() << "frame " << frames << " (" << run.stage().now_ms() << " ms) differs first at pixel ("
                    << at % 800 << ", " << at / 800 << ")";
  });
  EXPECT_EQ(mismatches, 0) << "of " << frames << " frames";
  EXPECT_GT(frames, 1000);
  // Most frames of play change little or nothing.
  EXPECT_LT(changed, frames);
  EXPECT_LT(repainted, static_cast<long long>(frames) * 800 * 480 / 3);
  std::cout << frames << " frames, " << changed << " changed, repainted " << repainted / frames
            << " pixels a frame on average\n";
}

// Knowing its surface, the software path fills and blends shapes straight
// into it and takes clips in which nothing changed from the last frame:
// every frame as SDL's own fills draw it whole.
TEST(IncrementalPictures, DrawnStraightIntoTheSurfaceMatchesSdlsOwnWholeRedraw) {
  const art::Pack& pack = game_level_pack();
  const Fonts fonts;
  if (fonts.regular.empty()) GTEST_SKIP() << "no font: " << fonts.error;
  Canvas kept(pack, fonts.regular, fonts.bold, true), whole(pack, fonts.regular, fonts.bold, false);
  kept.renderer->set_output_surface(kept.surface.get());
  long frames = 0, mismatches = 0, taken = 0;
  play_walkthrough([&](app::FakeRun& run) {
    const std::vector<const Clip*> layers = run.session().layers();
    kept.renderer->draw(layers);
    whole.renderer->draw(layers);
    ++frames;
    taken += kept.renderer->last_stats().reused > 0;
    const long at = first_difference(kept.surface.get(), whole.surface.get());
    if (at >= 0 && ++mismatches <= 3)
      ADD_FAILURE() << "frame " << frames << " differs first at pixel (" << at % 800 << ", " << at / 800 << ")";
  });
  EXPECT_EQ(mismatches, 0) << "of " << frames << " frames";
  EXPECT_GT(taken, 0);
}

// The window's renderer keeps its picture in a stage texture and culls by
// the inner rectangles of shapes drawn as triangles. Every eighth frame is
// compared (reading a window back is slow); every frame is drawn.
TEST(IncrementalPictures, OnAWindowRendererTooWhereThereIsADisplay) {
  if (!std::getenv("DISPLAY") || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no display";
  const art::Pack& pack = game_level_pack();
  const Fonts fonts;
  if (fonts.regular.empty()) GTEST_SKIP() << "no font: " << fonts.error;
  {
    sdl::WindowPtr window(SDL_CreateWindow("test", 0, 0, 800, 480, SDL_WINDOW_HIDDEN));
    ASSERT_TRUE(window) << SDL_GetError();
    sdl::RendererPtr gpu(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    if (!gpu) GTEST_SKIP() << "no accelerated renderer: " << SDL_GetError();
    sdl::Renderer kept(gpu.get(), pack, fonts.regular, fonts.bold), whole(gpu.get(), pack, fonts.regular, fonts.bold);
    whole.set_incremental(false);
    std::vector<std::uint32_t> a(800 * 480), b(800 * 480);
    long frames = 0, compared = 0, mismatches = 0;
    play_walkthrough([&](app::FakeRun& run) {
      const std::vector<const Clip*> layers = run.session().layers();
      kept.draw(layers);
      if (++frames % 8 != 0) return;
      ++compared;
      whole.draw(layers);
      SDL_RenderReadPixels(gpu.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, a.data(), 800 * 4);
      kept.invalidate();  // the window now shows the other picture
      kept.draw(layers);
      SDL_RenderReadPixels(gpu.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, b.data(), 800 * 4);
      for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) {
          if (++mismatches <= 3)
            ADD_FAILURE() << "frame " << frames << " (" << run.stage().now_ms() << " ms) differs first at pixel ("
                          << i % 800 << ", " << i / 800 << ")";
          break;
        }
    });
    EXPECT_EQ(mismatches, 0) << "of " << compared << " frames compared";
    EXPECT_GT(compared, 100);
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace vm::test
