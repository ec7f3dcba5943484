#include "platform/sdl/cover.hpp"

#include <algorithm>
#include <cmath>

namespace vm::sdl {
namespace {

struct Run {
  int y, x0, x1;  // pixels [x0, x1) of row y
};

// First pixel whose centre lies at or beyond `v`.
int first_centre_at(float v) { return static_cast<int>(std::ceil(v - 0.5f)); }

bool finite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// x where the edge a-b crosses height y, if it does (ends half open, so a
// vertex on the row is counted once).
bool crossing(Point a, Point b, float y, float& x) {
  if (a.y > b.y) std::swap(a, b);
  if (y < a.y || y >= b.y) return false;
  x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
  return true;
}

void triangle_runs(const Point (&p)[3], const PixelRect& clip, std::vector<Run>& out) {
  const float top = std::min({p[0].y, p[1].y, p[2].y}), bottom = std::max({p[0].y, p[1].y, p[2].y});
  const int y0 = std::max(first_centre_at(top), clip.y), y1 = std::min(first_centre_at(bottom), clip.y + clip.h);
  for (int y = y0; y < y1; ++y) {
    const float yc = static_cast<float>(y) + 0.5f;
    float lo = INFINITY, hi = -INFINITY, x = 0;
    for (int e = 0; e < 3; ++e)
      if (crossing(p[e], p[(e + 1) % 3], yc, x)) {
        lo = std::min(lo, x);
        hi = std::max(hi, x);
      }
    if (!(lo < hi)) continue;
    const int x0 = std::max(first_centre_at(lo), clip.x), x1 = std::min(first_centre_at(hi), clip.x + clip.w);
    if (x0 < x1) out.push_back({y, x0, x1});
  }
}

// Sorts the runs and joins those that touch or overlap within a row.
void merge_runs(std::vector<Run>& runs) {
  std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.y != b.y ? a.y < b.y : a.x0 < b.x0; });
  std::size_t kept = 0;
  for (const Run& r : runs) {
    if (kept > 0 && runs[kept - 1].y == r.y && r.x0 <= runs[kept - 1].x1)
      runs[kept - 1].x1 = std::max(runs[kept - 1].x1, r.x1);
    else
      runs[kept++] = r;
  }
  runs.resize(kept);
}

// Each run extends the rectangle that ends just above it with the same
// span, or starts a new one.
std::vector<PixelRect> stack_runs(const std::vector<Run>& runs) {
  std::vector<PixelRect> out;
  std::vector<std::size_t> open, next;  // rectangles reaching the previous row, left to right
  std::size_t i = 0;
  while (i < runs.size()) {
    const int y = runs[i].y;
    next.clear();
    std::size_t o = 0;
    for (; i < runs.size() && runs[i].y == y; ++i) {
      const Run& r = runs[i];
      while (o < open.size() && out[open[o]].x < r.x0) ++o;
      PixelRect* above = o < open.size() ? &out[open[o]] : nullptr;
      if (above && above->x == r.x0 && above->w == r.x1 - r.x0 && above->y + above->h == y) {
        ++above->h;
        next.push_back(open[o]);
      } else {
        out.push_back({r.x0, y, r.x1 - r.x0, 1});
        next.push_back(out.size() - 1);
      }
    }
    std::swap(open, next);
  }
  return out;
}

}  // namespace

std::vector<PixelRect> cover_rects(const Mesh& mesh, const Affine& t, const PixelRect& clip) {
  std::vector<Run> runs;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    Point p[3];
    for (int k = 0; k < 3; ++k) p[k] = t.apply(mesh.points[static_cast<std::size_t>(mesh.indices[i + static_cast<std::size_t>(k)])]);
    if (finite(p[0]) && finite(p[1]) && finite(p[2])) triangle_runs(p, clip, runs);
  }
  merge_runs(runs);
  return stack_runs(runs);
}

std::vector<PixelRect> fill_strips(const std::vector<PixelRect>& rects, int row_width) {
  std::vector<PixelRect> out;
  out.reserve(rects.size());
  for (const PixelRect& r : rects) {
    if (r.w <= kFillStrip || r.w >= kWholeRun || (r.x == 0 && r.w == row_width)) {
      out.push_back(r);
      continue;
    }
    const int pieces = (r.w + kFillStrip - 1) / kFillStrip;
    for (int i = 0, x = r.x; i < pieces; ++i) {
      // Even widths, so no strip ends up a sliver.
      const int next = r.x + r.w * (i + 1) / pieces;
      out.push_back({x, r.y, next - x, r.h});
      x = next;
    }
  }
  return out;
}

}  // namespace vm::sdl
