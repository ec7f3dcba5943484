// Pictures drawn by write_png, read back from the PNG file.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/sdl/headless.hpp"
#include "render_support.hpp"

namespace vm::render_test {
namespace {

// Each test builds a small pack, draws its stage through a PNG file and compares single pixels or
// ink counts with values worked out from the shapes. The packs have a root and a child clip named
// "kid", whose position is given by the last two arguments of two_level_pack. Changes made to the
// stage between two renders show up in the second picture, so several tests draw before and after
// one change. Sample points keep a few pixels away from edges, where blending would blur the
// answer.
TEST(Headless, DrawsShapesWhereTheArtPlacesThem) {
  art::Pack pack = two_level_pack({rect(0, 0, 800, 480, kWhite), rect(100, 100, 200, 100, kRed)},
                                  {ellipse(0, 0, 40, 40, kBlue)}, 500, 300);
  Stage stage(pack);
  auto png = render_via_png(stage, "placed");
  ASSERT_TRUE(png);
  EXPECT_EQ(png->w, 800);
  EXPECT_EQ(png->h, 480);
  struct Case {
    int x, y, r, g, b;
  };
  // The rect covers x 100 to 300 and y 100 to 200, so (298, 198) is just inside and (302, 150)
  // just outside. The child sits at (500, 300) with a 40 x 40 ellipse, which puts the centre at
  // (520, 320).
  const Case cases[] = {
      {101, 101, 255, 0, 0},  {298, 198, 255, 0, 0},  {150, 150, 255, 0, 0},  // the red rect
      {98, 150, 255, 255, 255}, {302, 150, 255, 255, 255}, {150, 203, 255, 255, 255},
      {520, 320, 0, 0, 255},                              // the child's ellipse centre
      {502, 302, 255, 255, 255},                          // its bounding-box corner stays empty
  };
  for (const Case& c : cases) {
    const Rgba p = pixel(png.get(), c.x, c.y);
    EXPECT_TRUE(close_to(p, c.r, c.g, c.b)) << "at " << c.x << "," << c.y << ": " << p.r << " " << p.g << " " << p.b;
  }
}

TEST(Headless, BlendsByShapeAlphaAndByClipAlphaDownTheTree) {
  art::Pack pack = two_level_pack({rect(0, 0, 800, 480, kWhite), rect(0, 0, 100, 100, art::Color{0, 0, 255, 128})},
                                  {rect(0, 0, 100, 100, kRed)}, 200, 0);
  Stage stage(pack);
  // White under red at half gives green and blue 255 * 0.5 = 127.5. The blue square gets there by
  // its own alpha of 128 out of 255.
  stage.root()->child("kid")->set_alpha(0.5f);
  auto png = render_via_png(stage, "alpha");
  ASSERT_TRUE(png);
  // Half blue over white, and a half-faded red clip over white.
  EXPECT_TRUE(close_to(pixel(png.get(), 50, 50), 127, 127, 255)) << pixel(png.get(), 50, 50).r;
  EXPECT_TRUE(close_to(pixel(png.get(), 250, 50), 255, 127, 127)) << pixel(png.get(), 250, 50).g;

  // The root's fade multiplies into its children: a half-grey background
  // (white at half over the black clear) under red at a quarter.
  stage.root()->set_alpha(0.5f);
  png = render_via_png(stage, "alpha2");
  ASSERT_TRUE(png);
  EXPECT_TRUE(close_to(pixel(png.get(), 400, 400), 127, 127, 127));
  // Red at 0.5 * 0.5 = 0.25 over grey 127.5: red is 127.5 * 0.75 + 255 * 0.25 = 159.4, green and
  // blue are 127.5 * 0.75 = 95.6.
  EXPECT_TRUE(close_to(pixel(png.get(), 250, 50), 159, 95, 95)) << pixel(png.get(), 250, 50).r;
}

TEST(Headless, InvisibleClipDrawsNothing) {
  art::Pack pack = two_level_pack({rect(0, 0, 800, 480, kWhite)}, {rect(0, 0, 100, 100, kRed)}, 10, 10);
  Stage stage(pack);
  auto shown = render_via_png(stage, "shown");
  // Both pictures come from the same stage, so the flag is the only difference between them.
  stage.root()->child("kid")->set_visible(false);
  auto hidden = render_via_png(stage, "hidden");
  ASSERT_TRUE(shown && hidden);
  EXPECT_TRUE(close_to(pixel(shown.get(), 50, 50), 255, 0, 0));
  EXPECT_TRUE(close_to(pixel(hidden.get(), 50, 50), 255, 255, 255));
}

TEST(Headless, StretchesTheStageToAnyOutputSize) {
  art::Pack pack = two_level_pack({rect(0, 0, 800, 480, kWhite), rect(100, 100, 200, 100, kRed)}, {});
  Stage stage(pack);
  // Width doubles and height halves, so a renderer that kept the stage's proportions would fail
  // the samples below.
  auto png = render_via_png(stage, "stretched", 1600, 240);
  ASSERT_TRUE(png);
  ASSERT_EQ(png->w, 1600);
  ASSERT_EQ(png->h, 240);
  // The rect spans x 200..600 and y 50..100 in output pixels.
  EXPECT_TRUE(close_to(pixel(png.get(), 202, 52), 255, 0, 0));
  EXPECT_TRUE(close_to(pixel(png.get(), 597, 97), 255, 0, 0));
  EXPECT_TRUE(close_to(pixel(png.get(), 197, 75), 255, 255, 255));
  EXPECT_TRUE(close_to(pixel(png.get(), 603, 75), 255, 255, 255));
  EXPECT_TRUE(close_to(pixel(png.get(), 400, 47), 255, 255, 255));
  EXPECT_TRUE(close_to(pixel(png.get(), 400, 103), 255, 255, 255));
}

TEST(Headless, AppliesScaleAndRotationOfClips) {
  art::Pack pack = two_level_pack({rect(0, 0, 800, 480, kWhite)}, {rect(0, 0, 40, 10, kRed)}, 400, 200);
  Stage stage(pack);
  Clip& kid = *stage.root()->child("kid");
  kid.set_scale(2, 2);
  kid.set_rotation(90);  // clockwise: the 80 x 20 bar now hangs down and to the left of (400, 200)
  auto png = render_via_png(stage, "rotated");
  ASSERT_TRUE(png);
  // The turned bar covers x 380 to 400 and y 200 to 280. The second sample lies where the bar
  // would be without the turn, the third just past its lower end.
  EXPECT_TRUE(close_to(pixel(png.get(), 390, 270), 255, 0, 0));
  EXPECT_TRUE(close_to(pixel(png.get(), 450, 205), 255, 255, 255));
  EXPECT_TRUE(close_to(pixel(png.get(), 390, 290), 255, 255, 255));
}

TEST(Headless, FillsConcavePolygonsOnlyInside) {
  // An L: the notch at the top right must stay empty.
  art::Pack pack = two_level_pack(
      {rect(0, 0, 800, 480, kWhite), polygon({{100, 100}, {200, 100}, {200, 300}, {400, 300}, {400, 400}, {100, 400}}, kBlue)},
      {});
  Stage stage(pack);
  auto png = render_via_png(stage, "concave");
  ASSERT_TRUE(png);
  EXPECT_TRUE(close_to(pixel(png.get(), 150, 150), 0, 0, 255));
  EXPECT_TRUE(close_to(pixel(png.get(), 350, 350), 0, 0, 255));
  EXPECT_TRUE(close_to(pixel(png.get(), 150, 380), 0, 0, 255));
  // This point and the next are inside the polygon's bounding box but in the notch, so filling the
  // box or the hull's corner would show here.
  EXPECT_TRUE(close_to(pixel(png.get(), 300, 200), 255, 255, 255));
  EXPECT_TRUE(close_to(pixel(png.get(), 390, 110), 255, 255, 255));
}

TEST(Headless, DrawsOutlinesLinesAndRoundedCorners) {
  art::Shape outlined = rect(100, 100, 100, 100, kWhite);
  outlined.stroke = kBlack;
  // A stroke is centred on the edge: 6 wide at x = 100 covers 97 to 103.
  outlined.stroke_width = 6;
  art::Shape line;
  line.kind = art::ShapeKind::Line;
  line.points = {{300, 100}, {500, 100}};
  line.stroke = kRed;
  // Width 10 around y = 100 covers 95 to 105, so y = 97 is red and y = 90 is background.
  line.stroke_width = 10;
  art::Shape round = rect(600, 100, 100, 100, kBlue);
  round.kind = art::ShapeKind::RoundRect;
  // The corner's circle is centred at (630, 130). The sample at (603, 103) is about 38 pixels from
  // it, beyond the radius of 30, so it must show the background.
  round.radius = 30;
  art::Pack pack = two_level_pack({rect(0, 0, 800, 480, art::Color{128, 128, 128, 255}), outlined, line, round}, {});
  Stage stage(pack);
  auto png = render_via_png(stage, "outlines");
  ASSERT_TRUE(png);
  EXPECT_TRUE(close_to(pixel(png.get(), 100, 150), 0, 0, 0));        // the outline sits on the edge
  EXPECT_TRUE(close_to(pixel(png.get(), 150, 150), 255, 255, 255));  // the fill inside it
  EXPECT_TRUE(close_to(pixel(png.get(), 400, 97), 255, 0, 0));       // the thick line
  EXPECT_TRUE(close_to(pixel(png.get(), 400, 90), 128, 128, 128));
  EXPECT_TRUE(close_to(pixel(png.get(), 650, 150), 0, 0, 255));      // rounded rect body
  EXPECT_TRUE(close_to(pixel(png.get(), 603, 103), 128, 128, 128));  // its cut corner
}

// Background pixels around a 100 x 100 rect at (300, 200) with and without a glow.
struct GlowShot {
  sdl::SurfacePtr plain, glowing;
};

GlowShot shoot_glow(const Glow& g, const std::string& name) {
  art::Pack pack = two_level_pack({rect(0, 0, 800, 480, kBlack)}, {rect(0, 0, 100, 100, kRed)}, 300, 200);
  Stage stage(pack);
  GlowShot shot;
  // The plain picture has to be drawn before the glow is set, as both use the same stage.
  shot.plain = render_via_png(stage, name + "_plain");
  stage.root()->child("kid")->set_glow(g);
  shot.glowing = render_via_png(stage, name);
  return shot;
}

TEST(Headless, OuterGlowColoursTheSurroundingsOfTheClip) {
  Glow g;
  g.color = 0x00FF00;
  g.blur_x = g.blur_y = 8;
  g.strength = 6;
  g.quality = 5;
  GlowShot shot = shoot_glow(g, "outer_glow");
  ASSERT_TRUE(shot.plain && shot.glowing);
  // The points lie about 4 or 5 pixels outside each of the four sides. The plain picture must be
  // black there, which proves that the green comes from the glow.
  for (auto [x, y] : {std::pair{296, 250}, {405, 250}, {350, 196}, {350, 305}}) {
    EXPECT_TRUE(close_to(pixel(shot.plain.get(), x, y), 0, 0, 0));
    const Rgba p = pixel(shot.glowing.get(), x, y);
    EXPECT_GT(p.g, 120) << "glow missing at " << x << "," << y;
    EXPECT_LT(p.r, 40);
  }
  // The clip itself is still drawn on top, and the glow fades out with distance.
  EXPECT_TRUE(close_to(pixel(shot.glowing.get(), 350, 250), 255, 0, 0));
  EXPECT_TRUE(close_to(pixel(shot.glowing.get(), 250, 250), 0, 0, 0));
  // Roughly 4 pixels from the edge against 15.
  EXPECT_GT(pixel(shot.glowing.get(), 296, 250).g, pixel(shot.glowing.get(), 285, 250).g);
}

TEST(Headless, InnerGlowStaysInsideTheClip) {
  Glow g;
  g.color = 0x00FF00;
  g.blur_x = g.blur_y = 10;
  g.strength = 4;
  g.quality = 2;
  g.inner = true;
  GlowShot shot = shoot_glow(g, "inner_glow");
  ASSERT_TRUE(shot.plain && shot.glowing);
  EXPECT_TRUE(close_to(pixel(shot.glowing.get(), 296, 250), 0, 0, 0));  // outside: untouched
  // The first point is 2 pixels inside the left edge; the second is 50 from every side, too deep
  // for the glow to reach.
  const Rgba edge = pixel(shot.glowing.get(), 302, 250), centre = pixel(shot.glowing.get(), 350, 250);
  EXPECT_GT(edge.g, 100);
  EXPECT_TRUE(close_to(centre, 255, 0, 0));
}

TEST(Headless, TextDrawsInsideItsBoxByAlignment) {
  struct Case {
    art::Align align;
    double min_x, max_x;  // where the ink's centre must lie
  };
  // The box spans x 100 to 700. The three ranges do not overlap, so text with the wrong alignment
  // cannot pass, and the middle one is centred on 400, the box's own middle.
  const Case cases[] = {{art::Align::Left, 100, 250}, {art::Align::Center, 330, 470}, {art::Align::Right, 550, 700}};
  for (const Case& c : cases) {
    art::Pack pack = two_level_pack(
        {rect(0, 0, 800, 480, kWhite), text("Hello", 100, 200, 600, 60, 32, c.align, false, kBlack)}, {});
    Stage stage(pack);
    auto png = render_via_png(stage, "text");
    ASSERT_TRUE(png);
    EXPECT_GT(dark_pixels(png.get(), 100, 200, 600, 60), 100);
    // The box covers rows 200 to 260; these two checks leave 5 rows of slack above and below it.
    EXPECT_EQ(dark_pixels(png.get(), 0, 0, 800, 195), 0);
    EXPECT_EQ(dark_pixels(png.get(), 0, 265, 800, 215), 0);
    const double cx = dark_centre_x(png.get(), 100, 200, 600, 60);
    EXPECT_GT(cx, c.min_x);
    EXPECT_LT(cx, c.max_x);
  }
}

TEST(Headless, BoldTextUsesHeavierStrokes) {
  int ink[2] = {0, 0};
  for (int bold = 0; bold < 2; ++bold) {
    art::Pack pack = two_level_pack(
        {rect(0, 0, 800, 480, kWhite), text("Weight", 100, 200, 600, 80, 48, art::Align::Left, bold == 1, kBlack)},
        {});
    Stage stage(pack);
    auto png = render_via_png(stage, bold ? "bold" : "regular");
    ASSERT_TRUE(png);
    ink[bold] = dark_pixels(png.get(), 100, 200, 600, 80);
  }
  // A floor for the regular text is needed because with no ink at all nearly any bold picture
  // would pass the ratio below, which asks for over a tenth more.
  EXPECT_GT(ink[0], 100);
  EXPECT_GT(ink[1], ink[0] * 11 / 10);
}

TEST(Headless, TextFieldsShowTheTextSetByCode) {
  art::Shape field = text("", 100, 200, 600, 60, 32, art::Align::Left, false, kBlack);
  // The name is what set_text uses to find the field; the shape itself starts with empty text and
  // must leave no ink.
  field.name = "score";
  art::Pack pack = two_level_pack({rect(0, 0, 800, 480, kWhite), field}, {});
  Stage stage(pack);
  auto empty = render_via_png(stage, "field_empty");
  stage.root()->set_text("score", "1234");
  auto set = render_via_png(stage, "field_set");
  ASSERT_TRUE(empty && set);
  EXPECT_EQ(dark_pixels(empty.get(), 100, 200, 600, 60), 0);
  EXPECT_GT(dark_pixels(set.get(), 100, 200, 600, 60), 50);
}

TEST(Headless, ImagesLoadFromThePackFolderAndFillTheirBox) {
  const std::string folder = scratch_dir("images");
  sdl::SurfacePtr bitmap(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(bitmap.get(), nullptr, SDL_MapRGBA(bitmap->format, 0, 200, 0, 255));
  ASSERT_EQ(IMG_SavePNG(bitmap.get(), (folder + "/green.png").c_str()), 0);
  art::Shape good = rect(100, 100, 200, 100, kWhite);
  good.kind = art::ShapeKind::Image;
  // The fill that rect() gave is dropped, so green in the box can only come from the bitmap.
  good.fill.reset();
  good.image = "green.png";
  art::Shape missing = good;
  missing.x = 400;
  missing.image = "nowhere.png";
  art::Pack pack = two_level_pack({rect(0, 0, 800, 480, kWhite), good, missing}, {});
  // Image names are looked up under this folder, as the path in the warning below shows.
  pack.folder = folder;
  Stage stage(pack);
  std::vector<std::string> warnings;
  auto png = render_via_png(stage, "image", 800, 480, &warnings);
  ASSERT_TRUE(png);
  EXPECT_TRUE(close_to(pixel(png.get(), 110, 110), 0, 200, 0));
  // With the sample before it, this one is near the opposite corner of the 200 x 100 box, so the 4
  // x 4 bitmap must be stretched over it and not drawn at its own size.
  EXPECT_TRUE(close_to(pixel(png.get(), 290, 190), 0, 200, 0));
  EXPECT_TRUE(close_to(pixel(png.get(), 450, 150), 255, 255, 255));
  // A missing image does not fail the render: it leaves the background visible and adds one
  // warning with the full path.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find(folder + "/nowhere.png"), std::string::npos) << warnings[0];
}

TEST(Headless, ReportsAFileThatCannotBeWritten) {
  art::Pack pack = two_level_pack({rect(0, 0, 800, 480, kWhite)}, {});
  Stage stage(pack);
  // The folders do not exist, and the writer is expected to fail and not create them.
  const std::string file = scratch_dir("unwritable") + "/no/such/folder/shot.png";
  std::string error;
  EXPECT_FALSE(sdl::write_png({stage.root().get()}, pack, "", "", file, &error));
  EXPECT_NE(error.find(file), std::string::npos) << error;
  error.clear();
  // A width of 0 must be refused too, with a message that still names the file.
  EXPECT_FALSE(sdl::write_png({stage.root().get()}, pack, "", "", scratch_dir("size") + "/a.png", &error, 0, 480));
  EXPECT_NE(error.find("a.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace vm::render_test
