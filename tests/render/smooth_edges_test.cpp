// Smooth edges through the whole renderer: edge pixels blended by their
// covered share, the same picture on SDL's software renderer and on a
// window's accelerated one.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/sdl/renderer.hpp"
#include "render_support.hpp"

namespace vm::render_test {
namespace {

art::Shape round_rect(float x, float y, float w, float h, float radius, art::Color fill, art::Color stroke) {
  art::Shape s = rect(x, y, w, h, fill);
  s.kind = art::ShapeKind::RoundRect;
  s.radius = radius;
  s.stroke = stroke;
  s.stroke_width = 3;
  return s;
}

art::Shape line(Point a, Point b, float width, art::Color color) {
  art::Shape s;
  s.kind = art::ShapeKind::Line;
  s.points = {a, b};
  s.fill = color;
  s.stroke_width = width;
  return s;
}

// Curves, slants, an outline, a thin line and a translucent shape over
// others, none of them on whole pixels.
art::Pack scene() {
  return two_level_pack(
      {rect(0, 0, 800, 480, art::Color{30, 45, 70, 255}), ellipse(40.3f, 30.6f, 101.5f, 101.5f, kWhite),
       ellipse(300.2f, 60.7f, 180.4f, 90.1f, art::Color{230, 190, 100, 255}),
       round_rect(120.4f, 200.3f, 220.5f, 90.6f, 24, art::Color{80, 140, 120, 255}, art::Color{240, 220, 160, 255}),
       polygon({{500.5f, 220.2f}, {760.3f, 260.7f}, {620.1f, 430.9f}, {560.6f, 330.4f}}, kRed),
       ellipse(560.3f, 250.2f, 140.6f, 140.6f, art::Color{0, 0, 255, 128}),
       line({30.2f, 440.3f}, {470.7f, 350.1f}, 1.5f, art::Color{250, 250, 250, 255})},
      {});
}

sdl::SurfacePtr software_picture(const art::Pack& pack, const Stage& stage) {
  sdl::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888));
  sdl::RendererPtr r(SDL_CreateSoftwareRenderer(surface.get()));
  sdl::Renderer renderer(r.get(), pack, "", "");
  renderer.draw({stage.root().get()});
  SDL_RenderPresent(r.get());
  return surface;
}

// Pixels around the white circle that are neither background nor white: its
// edge is about 320 pixels long.
int blended_pixels(SDL_Surface* s) {
  int n = 0;
  for (int y = 28; y < 135; ++y)
    for (int x = 38; x < 145; ++x) {
      const int v = pixel(s, x, y).r;
      n += v > 40 && v < 245;
    }
  return n;
}

TEST(SmoothEdges, EdgePixelsMixTheShapeWithWhatLiesBelow) {
  const art::Pack pack = scene();
  Stage stage(pack);
  sdl::SurfacePtr shot = software_picture(pack, stage);
  // Along the white circle's left edge (centre 91.05, 81.35; radius 50.75):
  // x = 40.3 lies 0.3 into pixel 40, so pixel 40 is 70 % white on its row
  // through the centre, and pixel 41 white.
  const Rgba edge = pixel(shot.get(), 40, 81), inside = pixel(shot.get(), 41, 81), outside = pixel(shot.get(), 39, 81);
  EXPECT_TRUE(close_to(inside, 255, 255, 255, 2));
  EXPECT_TRUE(close_to(outside, 30, 45, 70, 2));
  const double share = (edge.r - 30) / 225.0;
  EXPECT_NEAR(share, 0.7, 0.04) << edge.r << "," << edge.g << "," << edge.b;
  EXPECT_GT(blended_pixels(shot.get()), 150);
}

TEST(SmoothEdges, SoftwareAndWindowRenderersAgree) {
  if (!have_display()) GTEST_SKIP() << "no display";
  const art::Pack pack = scene();
  Stage stage(pack);
  sdl::SurfacePtr soft = software_picture(pack, stage);

  SDL_Window* window = SDL_CreateWindow("smooth edges", 0, 0, 800, 480, SDL_WINDOW_HIDDEN);
  ASSERT_TRUE(window) << SDL_GetError();
  SDL_Renderer* gpu = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!gpu) {
    SDL_DestroyWindow(window);
    GTEST_SKIP() << "no accelerated renderer: " << SDL_GetError();
  }
  SDL_Texture* target = SDL_CreateTexture(gpu, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 800, 480);
  ASSERT_TRUE(target) << SDL_GetError();
  SDL_SetRenderTarget(gpu, target);
  sdl::SurfacePtr win(SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888));
  {
    sdl::Renderer renderer(gpu, pack, "", "");
    renderer.draw({stage.root().get()});
    SDL_SetRenderTarget(gpu, target);
    ASSERT_EQ(SDL_RenderReadPixels(gpu, nullptr, SDL_PIXELFORMAT_ARGB8888, win->pixels, win->pitch), 0)
        << SDL_GetError();
  }
  SDL_DestroyTexture(target);
  SDL_DestroyRenderer(gpu);
  SDL_DestroyWindow(window);

  int worst = 0, off = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 800; ++x) {
      const Rgba a = pixel(soft.get(), x, y), b = pixel(win.get(), x, y);
      const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      worst = std::max(worst, d);
      off += d > 2;
    }
  EXPECT_LE(worst, 3);
  EXPECT_LE(off, 40) << "pixels more than 2 apart";
  EXPECT_GT(blended_pixels(win.get()), 150);
}

}  // namespace
}  // namespace vm::render_test
