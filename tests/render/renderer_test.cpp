// The renderer's caches, batching and warnings, on the software renderer.

#include <gtest/gtest.h>

#include "platform/sdl/draw_list.hpp"
#include "platform/sdl/renderer.hpp"
#include "platform/sdl/tessellate.hpp"
#include "render_support.hpp"

namespace vm::render_test {
namespace {

struct Soft {
  sdl::SurfacePtr surface;
  sdl::RendererPtr renderer;
  explicit Soft(int w = 800, int h = 480)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer(SDL_CreateSoftwareRenderer(surface.get())) {}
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
  // Untextured triangles of any colour and alpha share a call.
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
  EXPECT_EQ(calls, 4u);  // triangles (blended, as some are), red rects, blue rects, triangles
}

// Pixels blended or filled straight into the surface come out as SDL's own
// fills make them, for every alpha over every kind of pixel.
TEST(DrawList, BlendingAndFillingStraightIntoTheSurfaceMatchSdl) {
  Soft sdl_side, ours;
  const int w = 256, h = 64;
  std::uint32_t seed = 12345;
  auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::uint32_t v = next();
      static_cast<std::uint32_t*>(sdl_side.surface->pixels)[y * sdl_side.surface->pitch / 4 + x] = v;
      static_cast<std::uint32_t*>(ours.surface->pixels)[y * ours.surface->pitch / 4 + x] = v;
    }
  SDL_SetRenderDrawBlendMode(sdl_side.renderer.get(), SDL_BLENDMODE_BLEND);
  for (int a = 0; a < 256; ++a) {
    // Column a, in a colour of its own.
    const SDL_Color c{static_cast<Uint8>(next()), static_cast<Uint8>(next()), static_cast<Uint8>(next()),
                      static_cast<Uint8>(a)};
    const SDL_Rect column{a, 0, 1, h};
    SDL_SetRenderDrawColor(sdl_side.renderer.get(), c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(sdl_side.renderer.get(), &column);
    sdl::blend_over(ours.surface.get(), &column, 1, c);
  }
  // Opaque fills, without blending, over some of it.
  SDL_SetRenderDrawBlendMode(sdl_side.renderer.get(), SDL_BLENDMODE_NONE);
  for (int i = 0; i < 40; ++i) {
    const SDL_Color c{static_cast<Uint8>(next()), static_cast<Uint8>(next()), static_cast<Uint8>(next()), 255};
    const SDL_Rect box{static_cast<int>(next() % 200), static_cast<int>(next() % 50), 1 + static_cast<int>(next() % 56),
                       1 + static_cast<int>(next() % 14)};
    SDL_SetRenderDrawColor(sdl_side.renderer.get(), c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(sdl_side.renderer.get(), &box);
    sdl::fill_opaque(ours.surface.get(), &box, 1, c);
  }
  SDL_RenderPresent(sdl_side.renderer.get());
  int differ = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      differ += static_cast<std::uint32_t*>(sdl_side.surface->pixels)[y * sdl_side.surface->pitch / 4 + x] !=
                static_cast<std::uint32_t*>(ours.surface->pixels)[y * ours.surface->pitch / 4 + x];
  EXPECT_EQ(differ, 0);
}

// A clip's rectangles are kept while nothing about it changes; anything that
// moves its pixels works them out again and the picture follows.
TEST(Renderer, KeptShapesAreRedoneWhenTheirClipChanges) {
  art::Pack pack = two_level_pack({rect(0, 0, 100, 100, kWhite)}, {rect(0, 0, 10, 10, kRed), ellipse(20, 0, 10, 10, kBlue)});
  pack.stage_width = pack.stage_height = 100;
  Stage stage(pack);
  Clip& kid = *stage.root()->child("kid");
  Soft out(100, 100);
  SDL_Surface* surface = out.surface.get();
  sdl::Renderer r(out.renderer.get(), pack, "", "");
  struct Step {
    const char* what;
    std::function<void()> change;
    int built;
    int red_x, red_y;  // a pixel that must be red afterwards
  };
  const Step steps[] = {
      {"first frame", [] {}, 3, 5, 5},
      {"nothing changed", [] {}, 0, 5, 5},
      {"moved by whole pixels", [&] { kid.set_position(50, 40); }, 0, 55, 45},
      {"moved by part of a pixel", [&] { kid.set_position(50.5f, 40); }, 2, 55, 45},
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
      EXPECT_EQ(pixel(surface, 55, 45).g, 255) << s.what;
      continue;
    }
    const Rgba p = pixel(surface, s.red_x, s.red_y);
    EXPECT_TRUE(p.r > 240 && p.g < 10) << s.what << ": " << p.r << " " << p.g << " " << p.b;
  }
}

// Kept shapes are worked out at their sub-pixel phase and placed by whole
// pixels: after any run of moves the picture is the one a fresh renderer
// draws there, pixel for pixel, and never a kept one from another phase.
TEST(Renderer, MovedShapesLookAsIfDrawnAfreshWherever) {
  art::Shape ring = ellipse(3.2f, 2.7f, 21.5f, 13.3f, kRed);
  ring.stroke = kWhite;
  ring.stroke_width = 1.5f;
  art::Pack pack = two_level_pack({rect(0, 0, 100, 100, kBlack)},
                                  {ring, polygon({{30.1f, 1.3f}, {44.6f, 9.8f}, {33.4f, 17.2f}}, kBlue)});
  pack.stage_width = pack.stage_height = 100;
  Stage stage(pack);
  Clip& kid = *stage.root()->child("kid");
  Soft kept_out(200, 200);
  sdl::Renderer kept(kept_out.renderer.get(), pack, "", "");
  kept.set_output_surface(kept_out.surface.get());  // fills cut along its cache lines, the fresh ones' not
  struct Step {
    float x, y;  // stage units: two output pixels each
    bool reused;  // whole output pixels away from the last phase
  };
  const Step steps[] = {{10, 10, false}, {13, 10, true},       {13.25f, 10, false}, {20.25f, 31.5f, true},
                        {20.3f, 31.5f, false}, {50.3f, 2, true}, {50.3f, 2.1f, false}, {-5, 50, false},
                        {40, 80.75f, false}, {44, 80.75f, true}};
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << "at " << s.x << "," << s.y);
    kid.set_position(s.x, s.y);
    kept.draw({stage.root().get()});
    if (s.reused) {
      EXPECT_EQ(kept.last_stats().covers_built, 0);
    }
    Soft fresh_out(200, 200);
    sdl::Renderer fresh(fresh_out.renderer.get(), pack, "", "");
    fresh.draw({stage.root().get()});
    int differ = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x) {
        const Rgba a = pixel(kept_out.surface.get(), x, y), b = pixel(fresh_out.surface.get(), x, y);
        differ += a.r != b.r || a.g != b.g || a.b != b.b;
      }
    EXPECT_EQ(differ, 0);
  }
}

// Root > kid > grand, and root > other: a clip in which nothing changed is
// taken whole from the last frame, so each way its pixels could still move
// is tried against a fresh renderer's picture.
art::Pack nested_pack() {
  art::Shape ring = ellipse(1.3f, 2.1f, 12.5f, 9.3f, kRed);
  ring.stroke = kWhite;
  ring.stroke_width = 1.5f;
  art::Pack pack = two_level_pack({rect(0, 0, 100, 100, kBlack)}, {ring, rect(16, 0, 5, 5, kBlue)}, 10.5f, 20);
  pack.stage_width = pack.stage_height = 100;
  add_symbol(pack, "Grand", {polygon({{0.2f, 0.4f}, {9.7f, 3.1f}, {2.6f, 8.8f}}, kWhite)});
  add_child(pack, "Kid", "Grand", "grand", 4, 14);
  add_symbol(pack, "Other", {ellipse(0, 0, 20.5f, 14.25f, kBlue)});
  add_child(pack, "Root", "Other", "other", 50, 60);
  return pack;
}

// The picture a fresh renderer draws, pixel for pixel, after every step.
int pixels_unlike_a_fresh_picture(const Stage& stage, SDL_Surface* kept) {
  Soft fresh_out(kept->w, kept->h);
  sdl::Renderer fresh(fresh_out.renderer.get(), stage.pack(), regular_font(), "");
  fresh.draw({stage.root().get()});
  int differ = 0;
  for (int y = 0; y < kept->h; ++y)
    for (int x = 0; x < kept->w; ++x) {
      const Rgba a = pixel(kept, x, y), b = pixel(fresh_out.surface.get(), x, y);
      differ += a.r != b.r || a.g != b.g || a.b != b.b;
    }
  return differ;
}

TEST(Renderer, ClipsInWhichNothingChangedAreTakenFromTheLastFrameOnlyWhileTheyDrawTheSame) {
  art::Pack pack = nested_pack();
  Stage stage(pack);
  Clip& root = *stage.root();
  Clip& kid = *root.child("kid");
  Clip& grand = *kid.child("grand");
  Clip& other = *root.child("other");
  Soft out(200, 200);
  sdl::Renderer r(out.renderer.get(), pack, "", "");
  r.set_output_surface(out.surface.get());
  enum Taken { None, Some };
  struct Step {
    const char* what;
    std::function<void()> change;
    Taken taken;
  };
  const Step steps[] = {
      {"first frame", [] {}, None},
      {"a sibling moved: kid and grand are taken", [&] { other.set_position(52, 61); }, Some},
      {"the parent moved, not the kid", [&] { root.set_position(3, 2.25f); }, None},
      {"the parent faded, not the kid", [&] { root.set_alpha(0.5f); }, None},
      {"the parent scaled", [&] { root.set_scale(1.5f, 1.5f); }, None},
      {"the parent back as it was", [&] { root.set_scale(1, 1); root.set_alpha(1); root.set_position(0, 0); }, None},
      {"grand hidden", [&] { grand.set_visible(false); }, Some},
      {"grand shown", [&] { grand.set_visible(true); }, Some},
      {"grand moved by part of a pixel", [&] { grand.set_position(4.3f, 14); }, Some},
      {"grand faded", [&] { grand.set_alpha(0.4f); }, Some},
      {"grand brought below the kid's shapes", [&] { kid.set_child_index(grand, 0); }, Some},
      {"kid hidden", [&] { kid.set_visible(false); }, Some},
      {"kid shown", [&] { kid.set_visible(true); }, Some},
      {"kid moved, other taken", [&] { kid.set_position(30.25f, 5); }, Some},
      {"other in front of kid", [&] { root.set_child_index(other, 1); }, Some},
      {"grand glows", [&] { grand.set_glow(Glow{}); }, Some},
      {"a sibling moved while grand glows: kid is walked", [&] { other.set_position(50, 60); }, None},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.change();
    r.draw({stage.root().get()});
    if (s.taken == None)
      EXPECT_EQ(r.last_stats().reused, 0u);
    else
      EXPECT_GT(r.last_stats().reused, 0u);
    EXPECT_EQ(pixels_unlike_a_fresh_picture(stage, out.surface.get()), 0);
    // Drawn whole again: every taken piece is drawn.
    r.invalidate();
    r.draw({stage.root().get()});
    EXPECT_EQ(pixels_unlike_a_fresh_picture(stage, out.surface.get()), 0);
  }
  EXPECT_TRUE(r.take_warnings().empty());
}

// Taken pieces point at kept rectangles and text pictures: those stay while
// the pieces are taken, longer than unused ones are kept.
TEST(Renderer, WhatTakenPiecesDrawStaysWhileTheyAreTaken) {
  const std::string font = regular_font();
  if (font.empty()) GTEST_SKIP() << "no font";
  art::Pack pack = nested_pack();
  pack.symbols["Grand"].items.push_back({art::Item::Kind::Shape, pack.symbols["Grand"].shapes.size()});
  pack.symbols["Grand"].shapes.push_back(text("kept", 0, 10, 40, 12, 9, art::Align::Left, false, kWhite));
  Stage stage(pack);
  Clip& other = *stage.root()->child("other");
  Soft out(200, 200);
  sdl::Renderer r(out.renderer.get(), pack, font, "");
  r.set_output_surface(out.surface.get());
  for (int i = 0; i < 400; ++i) {
    other.set_position(50 + static_cast<float>(i % 7), 60);
    r.draw({stage.root().get()});
    if (i > 0) {
      ASSERT_GT(r.last_stats().reused, 0u) << "frame " << i;
    }
  }
  // Drawn whole: the taken pieces are all drawn again.
  r.invalidate();
  r.draw({stage.root().get()});
  EXPECT_GT(r.last_stats().reused, 0u);
  EXPECT_EQ(pixels_unlike_a_fresh_picture(stage, out.surface.get()), 0);
  EXPECT_TRUE(r.take_warnings().empty());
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
