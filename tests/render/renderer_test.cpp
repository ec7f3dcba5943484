// The renderer's caches, batching and warnings, on the software renderer.

#include <gtest/gtest.h>

#include "platform/sdl/draw_list.hpp"
#include "platform/sdl/renderer.hpp"
#include "platform/sdl/tessellate.hpp"
#include "render_support.hpp"

namespace vm::render_test {
namespace {

struct Soft {
  sdl::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888)};
  sdl::RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
};

TEST(Renderer, ShapesOfOneColourInARowShareOneDrawCall) {
  std::vector<art::Shape> shapes;
  for (int i = 0; i < 50; ++i) shapes.push_back(rect(static_cast<float>(i) * 10, 0, 8, 8, kRed));
  for (int i = 0; i < 50; ++i) shapes.push_back(ellipse(static_cast<float>(i) * 10, 20, 8, 8, kBlue));
  art::Pack pack = two_level_pack(shapes, {});
  Stage stage(pack);
  Soft soft;
  sdl::Renderer r(soft.renderer.get(), pack, "", "");
  r.draw({stage.root().get()});
  // On the software renderer shapes are filled as pixel rectangles: one
  // call for the red run, one for the blue, and the clear; the ellipses'
  // edge pixels (which touch no other ellipse) add one call per level of
  // coverage for all fifty together.
  EXPECT_GT(r.last_stats().batches, 3u);
  EXPECT_LT(r.last_stats().batches, 3u + static_cast<std::size_t>(sdl::kEdgeLevels));
  EXPECT_EQ(r.last_stats().triangles, 0u);
  EXPECT_GT(r.last_stats().rects, 100u);
}

TEST(DrawList, PiecesShareACallUntilRectanglesAColourOrBlendingBreakIt) {
  const sdl::Mesh quad = sdl::fill_quad(sdl::rect_outline(0, 0, 4, 4));
  const SDL_Color red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 128};
  sdl::DrawList list;
  // Opaque triangles of any colour share a call; blended ones need another.
  for (int i = 0; i < 6; ++i) list.add_mesh(quad, Affine::translate(static_cast<float>(i) * 5, 0), i % 2 ? red : green, 1);
  for (int i = 0; i < 2; ++i) list.add_mesh(quad, Affine::translate(0, 10), blue, 2);
  const std::vector<PixelRect> two = {{0, 0, 2, 2}, {4, 0, 2, 2}}, one = {{8, 0, 2, 2}};
  list.add_rects(two, red, 3, {0, 0, 6, 2});
  list.add_rects(one, red, 4, {8, 0, 2, 2});
  list.add_rects(one, blue, 5, {8, 0, 2, 2});
  list.add_mesh(quad, Affine{}, red, 6);
  list.add_mesh(quad, Affine{}, SDL_Color{0, 0, 0, 0}, 7);  // invisible: adds nothing
  ASSERT_EQ(list.pieces().size(), 12u);
  EXPECT_EQ(list.rect_count(), 4u);
  EXPECT_EQ(list.triangle_count(), 18u);
  EXPECT_TRUE(list.pieces()[0].opaque);
  EXPECT_FALSE(list.pieces()[6].opaque);
  EXPECT_FALSE(list.pieces()[10].opaque);
  // Bounds hold every pixel a triangle may touch, with a pixel to spare.
  EXPECT_EQ(list.pieces()[1].bounds, (PixelRect{4, -1, 6, 6}));
  Soft soft;
  std::vector<int> all(list.pieces().size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
  std::size_t calls = 0;
  EXPECT_EQ(list.submit(soft.renderer.get(), all, PixelRect{0, 0, 800, 480}, &calls), 0);
  EXPECT_EQ(calls, 5u);  // opaque triangles, blended triangles, red rects, blue rects, triangles
}

// A clip's rectangles are kept while nothing about it changes; anything that
// moves its pixels works them out again and the picture follows.
TEST(Renderer, KeptShapesAreRedoneWhenTheirClipChanges) {
  art::Pack pack = two_level_pack({rect(0, 0, 100, 100, kWhite)}, {rect(0, 0, 10, 10, kRed), ellipse(20, 0, 10, 10, kBlue)});
  pack.stage_width = pack.stage_height = 100;
  Stage stage(pack);
  Clip& kid = *stage.root()->child("kid");
  sdl::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888)};
  sdl::RendererPtr soft{SDL_CreateSoftwareRenderer(surface.get())};
  sdl::Renderer r(soft.get(), pack, "", "");
  struct Step {
    const char* what;
    std::function<void()> change;
    int built;
    int red_x, red_y;  // a pixel that must be red afterwards
  };
  const Step steps[] = {
      {"first frame", [] {}, 3, 5, 5},
      {"nothing changed", [] {}, 0, 5, 5},
      {"moved", [&] { kid.set_position(50, 40); }, 2, 55, 45},
      {"faded only", [&] { kid.set_alpha(0.99f); }, 0, 55, 45},
      {"scaled", [&] { kid.set_scale(2, 2); }, 2, 65, 55},
      {"hidden", [&] { kid.set_visible(false); }, 0, -1, -1},
      {"shown again", [&] { kid.set_visible(true); }, 2, 65, 55},
  };
  for (const Step& s : steps) {
    s.change();
    r.draw({stage.root().get()});
    EXPECT_EQ(r.last_stats().covers_built, s.built) << s.what;
    if (s.red_x < 0) {
      EXPECT_EQ(pixel(surface.get(), 55, 45).g, 255) << s.what;
      continue;
    }
    const Rgba p = pixel(surface.get(), s.red_x, s.red_y);
    EXPECT_TRUE(p.r > 240 && p.g < 10) << s.what << ": " << p.r << " " << p.g << " " << p.b;
  }
}

TEST(Renderer, GlowIsWorkedOutAgainOnlyWhenThePictureChanges) {
  art::Pack pack = two_level_pack({rect(0, 0, 800, 480, kBlack)}, {rect(0, 0, 50, 50, kRed)}, 100, 100);
  Stage stage(pack);
  Clip& kid = *stage.root()->child("kid");
  Glow g;
  g.color = 0x00FF00;
  kid.set_glow(g);
  Soft soft;
  sdl::Renderer r(soft.renderer.get(), pack, "", "");
  struct Step {
    const char* what;
    std::function<void()> change;
    int rebuilt;
  };
  const Step steps[] = {
      {"first frame", [] {}, 1},
      {"same picture", [] {}, 0},
      {"moved by whole pixels", [&] { kid.set_position(150, 120); }, 0},
      {"scaled", [&] { kid.set_scale(2, 2); }, 1},
      {"other glow", [&] { g.strength = 5; kid.set_glow(g); }, 1},
      {"faded only", [&] { kid.set_alpha(0.5f); }, 0},
  };
  for (const Step& s : steps) {
    s.change();
    r.draw({stage.root().get()});
    EXPECT_EQ(r.last_stats().glows, 1) << s.what;
    EXPECT_EQ(r.last_stats().glows_rebuilt, s.rebuilt) << s.what;
  }
  kid.set_glow(std::nullopt);
  r.draw({stage.root().get()});
  EXPECT_EQ(r.last_stats().glows, 0);
  EXPECT_TRUE(r.take_warnings().empty());
}

TEST(Renderer, EachProblemIsReportedOnce) {
  art::Shape img = rect(0, 0, 10, 10, kWhite);
  img.kind = art::ShapeKind::Image;
  img.image = "gone.png";
  art::Pack pack = two_level_pack({img, text("hi", 0, 0, 100, 20, 12, art::Align::Left, false, kBlack)}, {});
  pack.folder = "/nonexistent-pack";
  Stage stage(pack);
  Soft soft;
  sdl::Renderer r(soft.renderer.get(), pack, "", "");
  r.draw({stage.root().get()});
  r.draw({stage.root().get()});
  const auto warnings = r.take_warnings();
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("/nonexistent-pack/gone.png"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("no font"), std::string::npos) << warnings[1];
  r.draw({stage.root().get()});
  EXPECT_TRUE(r.take_warnings().empty());
}

TEST(Renderer, AnUnreadableFontIsNamed) {
  art::Pack pack = two_level_pack({text("hi", 0, 0, 100, 20, 12, art::Align::Left, false, kBlack)}, {});
  Stage stage(pack);
  Soft soft;
  sdl::Renderer r(soft.renderer.get(), pack, "/nonexistent/font.ttf", "");
  r.draw({stage.root().get()});
  const auto warnings = r.take_warnings();
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("/nonexistent/font.ttf"), std::string::npos) << warnings[0];
}

TEST(Renderer, DrawsIntoTheCurrentTargetAtItsSize) {
  art::Pack pack = two_level_pack({rect(0, 0, 800, 480, kWhite), rect(400, 240, 400, 240, kRed)}, {});
  Stage stage(pack);
  Soft soft;
  sdl::TexturePtr target(SDL_CreateTexture(soft.renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 80, 48));
  ASSERT_TRUE(target);
  SDL_SetRenderTarget(soft.renderer.get(), target.get());
  sdl::Renderer r(soft.renderer.get(), pack, "", "");
  r.draw({stage.root().get()});
  std::uint32_t px[80 * 48];
  ASSERT_EQ(SDL_RenderReadPixels(soft.renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, px, 80 * 4), 0);
  EXPECT_EQ(px[10 * 80 + 10] & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(px[30 * 80 + 50] & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(SDL_GetRenderTarget(soft.renderer.get()), target.get());
}

}  // namespace
}  // namespace vm::render_test
