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

std::vector<PixelRect> pieces_of(const std::vector<PixelRect>& rects, int phase, int row_width) {
  std::vector<PixelRect> out;
  for (const PixelRect& r : rects) fill_pieces(r, phase, row_width, out);
  return out;
}

TEST(Cover, FillPiecesKeepThePixelsAndStayNarrowBelowAWholeRun) {
  const std::vector<PixelRect> rects = {{3, 1, 36, 5},  {0, 7, 80, 2},  {1, 10, 15, 3},
                                        {5, 20, 16, 1}, {2, 30, 63, 2}, {7, 40, 64, 3}};
  const auto strips = pieces_of(rects, -1, 100);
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
  // A row spanning the whole output stays whole.
  EXPECT_EQ(pieces_of({{0, 3, 50, 2}}, -1, 50), (std::vector<PixelRect>{{0, 3, 50, 2}}));
}

// Where the output's rows lie in their cache lines is known: every piece is
// a plain strip or starts and ends on a cache line, whole lines in one piece.
TEST(Cover, FillPiecesFollowTheCacheLinesWhenTheyAreKnown) {
  const std::vector<PixelRect> rects = {{3, 1, 36, 5}, {0, 7, 80, 2}, {1, 10, 15, 3}, {5, 20, 16, 1},
                                        {2, 30, 63, 2}, {7, 40, 64, 3}, {-9, 50, 300, 4}, {0, 60, 800, 1}};
  for (int phase : {0, 1, 8, 15}) {
    SCOPED_TRACE(testing::Message() << "phase " << phase);
    const auto pieces = pieces_of(rects, phase, 800);
    EXPECT_EQ(pixels_of(pieces), pixels_of(rects));
    int lines = 0;
    for (const PixelRect& p : pieces) {
      if (p.w <= kFillStrip) continue;
      ++lines;
      EXPECT_EQ((p.x + phase) % kLinePixels, 0) << p.x << "," << p.y << " " << p.w;
      EXPECT_EQ(p.w % kLinePixels, 0) << p.x << "," << p.y << " " << p.w;
    }
    // Each rectangle holding a whole cache line streams its lines in one piece.
    int whole_lines = 0;
    for (const PixelRect& r : rects) {
      const int first = r.x + ((kLinePixels - (r.x + phase) % kLinePixels) % kLinePixels + kLinePixels) % kLinePixels;
      whole_lines += r.x + r.w - first >= kLinePixels + ((r.x + r.w + phase) % kLinePixels + kLinePixels) % kLinePixels;
    }
    EXPECT_EQ(lines, whole_lines);
  }
}

// Smooth covers: each pixel's value is the share of its area inside the
// shape. The reference counts a 64 x 64 grid of points in each pixel against
// the true outline.
struct SmoothCase {
  const char* what;
  Mesh mesh;
  Affine t;
  bool (*inside)(float x, float y);  // the true outline, in output pixels
};

std::vector<SmoothCase> smooth_cases() {
  std::vector<SmoothCase> out;
  // A circle of radius 9.3 around (20.4, 15.7), cut so finely that the chords
  // lie well within a hundredth of a pixel of the curve.
  out.push_back({"circle", fill_convex(ellipse_outline(20.4f - 9.3f, 15.7f - 9.3f, 18.6f, 18.6f, 1024)), Affine{},
                 [](float x, float y) { return std::hypot(x - 20.4f, y - 15.7f) < 9.3f; }});
  // A square turned by 30 degrees, drawn through its transform.
  const float c = std::cos(0.5235988f), s = std::sin(0.5235988f);
  out.push_back({"turned square", fill_quad(rect_outline(-6, -6, 12, 12)), Affine{c, s, -s, c, 17.25f, 13.6f},
                 [](float x, float y) {
                   const float cc = std::cos(0.5235988f), ss = std::sin(0.5235988f);
                   const float u = (x - 17.25f) * cc + (y - 13.6f) * ss, v = -(x - 17.25f) * ss + (y - 13.6f) * cc;
                   return std::fabs(u) < 6 && std::fabs(v) < 6;
                 }});
  // A concave outline (ear clipping): its triangles share inner edges.
  out.push_back({"concave", fill_polygon({{3.3f, 2.2f}, {30.7f, 4.1f}, {12.5f, 12.5f}, {28.9f, 25.3f}, {2.6f, 22.8f}}),
                 Affine{}, [](float x, float y) {
                   const Point p{x, y};
                   const Point v[5] = {{3.3f, 2.2f}, {30.7f, 4.1f}, {12.5f, 12.5f}, {28.9f, 25.3f}, {2.6f, 22.8f}};
                   bool in = false;
                   for (int i = 0, j = 4; i < 5; j = i++)
                     if ((v[i].y > p.y) != (v[j].y > p.y) &&
                         p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
                       in = !in;
                   return in;
                 }});
  return out;
}

float exact_share(bool (*inside)(float, float), int px, int py) {
  constexpr int n = 64;
  int hits = 0;
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i)
      hits += inside(static_cast<float>(px) + (static_cast<float>(i) + 0.5f) / n,
                     static_cast<float>(py) + (static_cast<float>(j) + 0.5f) / n);
  return static_cast<float>(hits) / (n * n);
}

TEST(SmoothCover, EdgePixelsHoldTheShareOfTheirAreaTheShapeCovers) {
  const PixelRect box{0, 0, 40, 32};
  for (const SmoothCase& c : smooth_cases()) {
    SCOPED_TRACE(c.what);
    const std::vector<float> cov = coverage(c.mesh, c.t, box);
    ASSERT_EQ(cov.size(), 40u * 32u);
    int edge_pixels = 0;
    float total = 0, exact_total = 0;
    for (int y = 0; y < box.h; ++y)
      for (int x = 0; x < box.w; ++x) {
        const float got = cov[static_cast<std::size_t>(y * box.w + x)], want = exact_share(c.inside, x, y);
        total += got;
        exact_total += want;
        EXPECT_NEAR(got, want, 0.01f) << "pixel " << x << "," << y;
        if (want > 0.05f && want < 0.95f) {
          ++edge_pixels;
          EXPECT_GT(got, 0.0f) << "pixel " << x << "," << y;
          EXPECT_LT(got, 1.0f) << "pixel " << x << "," << y;
        }
      }
    EXPECT_GT(edge_pixels, 20);
    EXPECT_NEAR(total, exact_total, 0.5f);
  }
}

TEST(SmoothCover, WholePixelsAreFilledAndPartPixelsGroupedByTheirShare) {
  for (const SmoothCase& c : smooth_cases()) {
    SCOPED_TRACE(c.what);
    const PixelRect clip{0, 0, 40, 32};
    const SmoothCover sc = smooth_cover(c.mesh, c.t, clip);
    const std::vector<float> cov = coverage(c.mesh, c.t, clip);
    // Every pixel at most once, inside or at one level, at the level its share rounds to.
    std::vector<PixelRect> all = sc.inside;
    for (const EdgeLevel& e : sc.edges) all.insert(all.end(), e.rects.begin(), e.rects.end());
    const PixelSet pixels = pixels_of(all);
    for (int y = 0; y < clip.h; ++y)
      for (int x = 0; x < clip.w; ++x) {
        const float share = cov[static_cast<std::size_t>(y * clip.w + x)];
        if (share * kEdgeLevels >= 0.5f) {
          EXPECT_TRUE(pixels.count({x, y})) << "pixel " << x << "," << y;
        }
      }
    for (const EdgeLevel& e : sc.edges) {
      EXPECT_GT(e.level, 0);
      EXPECT_LT(e.level, kEdgeLevels);
      for (const auto& [x, y] : pixels_of(e.rects))
        EXPECT_NEAR(static_cast<float>(e.level) / kEdgeLevels, exact_share(c.inside, x, y), 0.5f / kEdgeLevels + 0.01f)
            << "pixel " << x << "," << y;
    }
    for (const auto& [x, y] : pixels_of(sc.inside)) EXPECT_GT(exact_share(c.inside, x, y), 0.98f) << x << "," << y;
  }
}

TEST(SmoothCover, ClippedShapesKeepTheSharesInsideTheClip) {
  const SmoothCase circle = smooth_cases().front();
  const std::vector<float> whole = coverage(circle.mesh, circle.t, PixelRect{0, 0, 40, 32});
  // A box cutting through the circle on all four sides.
  const PixelRect part{14, 9, 11, 10};
  const std::vector<float> cut = coverage(circle.mesh, circle.t, part);
  for (int y = 0; y < part.h; ++y)
    for (int x = 0; x < part.w; ++x)
      EXPECT_NEAR(cut[static_cast<std::size_t>(y * part.w + x)],
                  whole[static_cast<std::size_t>((y + part.y) * 40 + x + part.x)], 1e-4f)
          << x << "," << y;
}

}  // namespace
}  // namespace vm::sdl
