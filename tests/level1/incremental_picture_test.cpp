// Every frame of the Level 1 walkthrough drawn twice on SDL's software
// renderer: repainting only what changed since the last frame, and whole.
// The two pictures must agree pixel for pixel, frame after frame.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "app/driver.hpp"
#include "app/game_registry.hpp"
#include "app/options.hpp"
#include "platform/sdl/fonts.hpp"
#include "platform/sdl/renderer.hpp"
#include "platform/sdl/sdl_handles.hpp"
#include "platform/services/memory_store.hpp"
#include "tests/level1/level_game_support.hpp"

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

TEST(IncrementalPictures, EveryFrameOfTheWalkthroughMatchesAWholeRedraw) {
  const art::Pack& pack = level1_pack();
  std::string error;
  const std::string font = sdl::find_font("", false, &error);
  const std::string bold = sdl::find_font("", true, &error);
  if (font.empty()) GTEST_SKIP() << "no font: " << error;
  Canvas kept(pack, font, bold, true), whole(pack, font, bold, false);

  long frames = 0, changed = 0, mismatches = 0;
  long long repainted = 0;
  app::DriverSettings settings;
  settings.after_tick = [&](app::FakeRun& run) {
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
  };
  MemoryStoreProvider stores;
  const app::Config config = app::default_config();
  std::ostringstream out, err;
  app::Driver driver(pack, config, stores, app::game_registration().factory, settings, out, err);
  const int code = driver.run(app::load_script(VM_TEST_FIXTURES "/level1/walkthrough.txt"));
  ASSERT_EQ(code, 0) << out.str() << err.str();
  EXPECT_EQ(mismatches, 0) << "of " << frames << " frames";
  EXPECT_GT(frames, 1000);
  // Most frames of play change little or nothing.
  EXPECT_LT(changed, frames);
  EXPECT_LT(repainted, static_cast<long long>(frames) * 800 * 480 / 3);
  std::cout << frames << " frames, " << changed << " changed, repainted " << repainted / frames
            << " pixels a frame on average\n";
}

}  // namespace
}  // namespace vm::test
