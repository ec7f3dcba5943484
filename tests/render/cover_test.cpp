// Meshes to covered-pixel rectangles: exactly the pixels whose centres lie
// inside the triangles, each once.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "platform/sdl/cover.hpp"

namespace vm::sdl {
namespace {

using PixelSet = std::set<std::pair<int, int>>;

// Pixels of the rectangles; fails the test when two rectangles share one.
PixelSet pixels_of(const std::vector<PixelRect>& rects) {
  PixelSet out;
  for (const PixelRect& r : rects)
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) EXPECT_TRUE(out.insert({x, y}).second) << "pixel twice: " << x << "," << y;
  return out;
}

float cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Distance-signed test of a pixel centre against the mesh: 1 inside, 0
// outside, -1 too close to an edge to call.
int centre_inside(const Mesh& m, const Affine& t, int x, int y) {
  const Point p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
  bool unsure = false;
  for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    Point v[3];
    for (int k = 0; k < 3; ++k) v[k] = t.apply(m.points[static_cast<std::size_t>(m.indices[i + static_cast<std::size_t>(k)])]);
    if (cross(v[0], v[1], v[2]) < 0) std::swap(v[1], v[2]);
    float nearest = INFINITY;
    bool in = true;
    for (int k = 0; k < 3; ++k) {
      const Point a = v[k], b = v[(k + 1) % 3];
      const float len = std::hypot(b.x - a.x, b.y - a.y);
      const float d = len > 0 ? cross(a, b, p) / len : 0;
      nearest = std::min(nearest, std::fabs(d));
      in = in && d > 0;
    }
    if (nearest < 0.01f) unsure = true;
    else if (in) return 1;
  }
  return unsure ? -1 : 0;
}

TEST(Cover, RectanglesHoldExactlyThePixelsWhoseCentresAreInside) {
  struct Case {
    const char* what;
    Mesh mesh;
    Affine t;
  };
  const Case cases[] = {
      {"square on whole pixels", fill_quad(rect_outline(2, 3, 10, 6)), Affine{}},
      {"square on half pixels", fill_quad(rect_outline(2.5f, 3.25f, 10, 6)), Affine{}},
      {"rotated square", fill_quad(rect_outline(-8, -8, 16, 16)), Affine::translate(20, 20) * Affine::rotate_degrees(30)},
      {"ellipse", fill_convex(ellipse_outline(3.3f, 4.1f, 25, 17, 32)), Affine{}},
      {"concave polygon", fill_polygon({{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}}),
       Affine::scale(0.9f, 1.1f)},
      {"rounded outline", stroke_path(round_rect_outline(4, 4, 30, 20, 6, 16), 1.5f, true), Affine{}},
      {"thick line", stroke_path({{2, 2}, {30, 25}}, 4, false), Affine{}},
  };
  const PixelRect clip{0, 0, 64, 64};
  for (const Case& c : cases) {
    const PixelSet got = pixels_of(cover_rects(c.mesh, c.t, clip));
    int checked = 0;
    for (int y = 0; y < clip.h; ++y)
      for (int x = 0; x < clip.w; ++x) {
        const int want = centre_inside(c.mesh, c.t, x, y);
        if (want < 0) continue;
        ++checked;
        EXPECT_EQ(got.count({x, y}) == 1, want == 1) << c.what << " at " << x << "," << y;
      }
    EXPECT_GT(checked, 3500) << c.what;  // most of the area is decided
  }
}

TEST(Cover, RowsWithTheSameRunBecomeOneRectangle) {
  EXPECT_EQ(cover_rects(fill_quad(rect_outline(2, 3, 10, 6)), Affine{}, PixelRect{0, 0, 64, 64}),
            (std::vector<PixelRect>{{2, 3, 10, 6}}));
  // A square outline: a top band, two sides, a bottom band.
  const auto ring = cover_rects(stroke_path(rect_outline(10, 10, 20, 20), 2, true), Affine{}, PixelRect{0, 0, 64, 64});
  EXPECT_EQ(ring.size(), 4u);
  EXPECT_EQ(pixels_of(ring).size(), 22u * 22u - 18u * 18u);
}

TEST(Cover, NothingOutsideTheClipAndNothingFromBrokenPoints) {
  const PixelRect clip{10, 10, 20, 20};
  const auto rects = cover_rects(fill_quad(rect_outline(-100, -100, 1000, 1000)), Affine{}, clip);
  EXPECT_EQ(rects, (std::vector<PixelRect>{clip}));
  Mesh broken = fill_quad(rect_outline(0, 0, 10, 10));
  broken.points[1].x = NAN;
  // The triangle without the broken point still counts: rows of 0 to 9 pixels.
  EXPECT_EQ(pixels_of(cover_rects(broken, Affine{}, PixelRect{0, 0, 64, 64})).size(), 45u);
}

TEST(Cover, StripsKeepThePixelsAndStayNarrowBelowAWholeRun) {
  const std::vector<PixelRect> rects = {{3, 1, 36, 5},  {0, 7, 80, 2},  {1, 10, 15, 3},
                                        {5, 20, 16, 1}, {2, 30, 63, 2}, {7, 40, 64, 3}};
  const auto strips = fill_strips(rects, 100);
  EXPECT_EQ(pixels_of(strips), pixels_of(rects));
  for (const PixelRect& s : strips)
    if (s.w < kWholeRun) {
      EXPECT_LE(s.w, kFillStrip);
    }
  // Rectangles of kWholeRun or more stay whole; 36 becomes three strips of 12.
  EXPECT_EQ(std::count(strips.begin(), strips.end(), PixelRect{0, 7, 80, 2}), 1);
  EXPECT_EQ(std::count(strips.begin(), strips.end(), PixelRect{7, 40, 64, 3}), 1);
  EXPECT_EQ(std::count_if(strips.begin(), strips.end(), [](const PixelRect& s) { return s.y == 30; }), 5);
  EXPECT_EQ(std::count_if(strips.begin(), strips.end(), [](const PixelRect& s) { return s.y == 1 && s.w == 12; }), 3);
}

}  // namespace
}  // namespace vm::sdl
