// Shapes to triangles: the covered area must match the shape.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/sdl/tessellate.hpp"

namespace vm::sdl {
namespace {

// Checks meshes by two measures, their total area and whether chosen points lie under a triangle,
// since a mesh can have the right area in the wrong place. covers() walks the index list three at
// a time and compares the point with each triangle's edges. The tests feed outlines to
// fill_polygon and stroke_path, then whole shapes to tessellate, which returns fill and stroke as
// separate meshes.
bool covers(const Mesh& m, Point p) {
  auto cross = [](Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
  for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const Point a = m.points[m.indices[i]], b = m.points[m.indices[i + 1]], c = m.points[m.indices[i + 2]];
    const float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
    const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    // Mixed signs put p outside. Zeros count as neither sign, so either winding works and a point
    // on an edge is covered.
    if (!(neg && pos)) return true;
  }
  return false;
}

TEST(Tessellate, PolygonsOfEitherWindingAndShapeFillTheirArea) {
  struct Case {
    const char* what;
    std::vector<Point> outline;
    float area;
    Point inside, outside;
  };
  const Case cases[] = {
      {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 100, {5, 5}, {11, 5}},
      {"square reversed", {{0, 10}, {10, 10}, {10, 0}, {0, 0}}, 100, {5, 5}, {-1, 5}},
      {"L shape", {{0, 0}, {10, 0}, {10, 20}, {30, 20}, {30, 30}, {0, 30}}, 500, {25, 25}, {20, 10}},
      {"comb", {{0, 0}, {10, 0}, {10, 20}, {20, 20}, {20, 0}, {30, 0}, {30, 30}, {0, 30}}, 700, {25, 5}, {15, 10}},
      {"repeated and collinear points", {{0, 0}, {5, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, 100, {1, 1}, {5, -1}},
  };
  for (const Case& c : cases) {
    const Mesh m = fill_polygon(c.outline);
    // The expected areas are sums of rectangles: the L is 10 x 30 plus 20 x 10 = 500, the comb 30
    // x 30 less a 10 x 20 gap = 700.
    EXPECT_NEAR(m.area(), c.area, 0.01f) << c.what;
    EXPECT_TRUE(covers(m, c.inside)) << c.what;
    EXPECT_FALSE(covers(m, c.outside)) << c.what;
  }
}

TEST(Tessellate, DegenerateOutlinesGiveNothingAndCrossingOnesStillDraw) {
  EXPECT_TRUE(fill_polygon({}).empty());
  EXPECT_TRUE(fill_polygon({{0, 0}, {5, 5}}).empty());
  // Three points are enough for a triangle, but these lie on one line and enclose no area.
  EXPECT_TRUE(fill_polygon({{0, 0}, {5, 5}, {10, 10}}).empty());
  // A five-pointed star drawn in one stroke crosses itself five times.
  const Mesh bow = fill_polygon({{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}});
  EXPECT_FALSE(bow.empty());
  // The cast turns a negative index into a huge one, so it fails this bound as well.
  for (int i : bow.indices) EXPECT_LT(static_cast<std::size_t>(i), bow.points.size());
}

TEST(Tessellate, CircleSegmentsKeepChordsWithinAThirdOfAPixel) {
  for (float r : {0.1f, 2.0f, 6.0f, 40.0f, 300.0f, 2000.0f}) {
    const int n = circle_segments(r);
    EXPECT_EQ(n % 4, 0) << r;
    EXPECT_GE(n, 8) << r;
    // The sagitta is the widest gap between a chord and its arc. For r = 2 and n = 8 it is 2 * (1
    // - cos 22.5°), about 0.15.
    const float sagitta = r * (1 - std::cos(std::numbers::pi_v<float> / static_cast<float>(n)));
    // Counts of 512 and above are exempt from the bound.
    if (n < 512) {
      EXPECT_LE(sagitta, 0.3f) << r;
    }
  }
  EXPECT_LT(circle_segments(6), circle_segments(60));
}

TEST(Tessellate, CurvesFollowTheirShapeCloselyAtTheDrawnSize) {
  art::Shape e;
  e.kind = art::ShapeKind::Ellipse;
  e.w = 200;
  e.h = 100;
  e.fill = art::Color{};
  const float exact = std::numbers::pi_v<float> * 100 * 50;
  EXPECT_NEAR(tessellate(e, 1).fill.area(), exact, exact * 0.005f);
  EXPECT_GT(segments_for(e, 4), segments_for(e, 1));  // a bigger window cuts finer

  art::Shape rr = e;
  rr.kind = art::ShapeKind::RoundRect;
  rr.radius = 20;
  // Each corner loses a square of side r less a quarter circle, so four lose (4 - pi) * r * r,
  // here about 343 of 20000.
  const float rr_exact = 200 * 100 - (4 - std::numbers::pi_v<float>) * 400;
  EXPECT_NEAR(tessellate(rr, 1).fill.area(), rr_exact, rr_exact * 0.005f);
  // The corner's arc is centred on (20, 20), about 26.9 from (1, 1), so the point is beyond the
  // radius of 20.
  EXPECT_FALSE(covers(tessellate(rr, 1).fill, {1, 1}));
  rr.radius = 500;  // more than half the side: a pill, not a mess
  // The radius is held to half the short side, 50: a 100 x 100 middle plus two half circles.
  EXPECT_NEAR(tessellate(rr, 1).fill.area(), 100 * 100 + std::numbers::pi_v<float> * 2500, 100);
}

TEST(Tessellate, StrokesAreBandsOfTheirWidth) {
  const Mesh open = stroke_path({{0, 0}, {100, 0}}, 10, false);
  // 100 x 10 plus two round half-caps of radius 5.
  EXPECT_NEAR(open.area(), 1000 + std::numbers::pi_v<float> * 25, 5);
  EXPECT_TRUE(covers(open, {50, 4}));
  EXPECT_FALSE(covers(open, {50, 6}));

  const Mesh outline = stroke_path({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, 4, true);
  // The band straddles the outline, 2 out and 2 in. Rounded outer corners would lose about 3.4,
  // more than the tolerance.
  EXPECT_NEAR(outline.area(), 104 * 104 - 96 * 96, 1);
  EXPECT_TRUE(covers(outline, {0, 50}));
  EXPECT_FALSE(covers(outline, {50, 50}));

  EXPECT_TRUE(stroke_path({{0, 0}}, 4, false).empty());
  EXPECT_TRUE(stroke_path({{0, 0}, {1, 1}}, 0, false).empty());
}

TEST(Tessellate, ShapesGetTheirPartsFromFillAndStroke) {
  art::Shape r;
  r.kind = art::ShapeKind::Rect;
  r.w = r.h = 10;
  EXPECT_TRUE(tessellate(r, 1).fill.empty());
  r.fill = art::Color{};
  EXPECT_FALSE(tessellate(r, 1).fill.empty());
  EXPECT_TRUE(tessellate(r, 1).stroke.empty());
  r.stroke = art::Color{};
  EXPECT_FALSE(tessellate(r, 1).stroke.empty());

  art::Shape line;
  line.kind = art::ShapeKind::Line;
  line.points = {{0, 0}, {10, 0}, {10, 10}};
  line.stroke_width = 2;
  const ShapeMesh m = tessellate(line, 1);
  EXPECT_TRUE(m.fill.empty());
  // Two bands of 10 x 2 make about 40; the margin allows for their overlap at the corner.
  EXPECT_GT(m.stroke.area(), 38.0f);
}

}  // namespace
}  // namespace vm::sdl
