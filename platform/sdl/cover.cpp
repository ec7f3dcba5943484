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

// Sorts the runs and joins those that touch or overlap within a row. Runs
// are first put in row order by counting (rows are few and known), then
// each row is sorted on its own: far cheaper than sorting them all at once.
void merge_runs(std::vector<Run>& runs) {
  if (runs.empty()) return;
  int y_min = runs.front().y, y_max = y_min;
  for (const Run& r : runs) {
    y_min = std::min(y_min, r.y);
    y_max = std::max(y_max, r.y);
  }
  std::vector<std::size_t> start(static_cast<std::size_t>(y_max - y_min) + 2, 0);
  for (const Run& r : runs) ++start[static_cast<std::size_t>(r.y - y_min) + 1];
  for (std::size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
  std::vector<Run> sorted(runs.size());
  std::vector<std::size_t> next(start.begin(), start.end() - 1);
  for (const Run& r : runs) sorted[next[static_cast<std::size_t>(r.y - y_min)]++] = r;
  for (std::size_t row = 0; row + 1 < start.size(); ++row)
    std::sort(sorted.begin() + static_cast<std::ptrdiff_t>(start[row]),
              sorted.begin() + static_cast<std::ptrdiff_t>(start[row + 1]),
              [](const Run& a, const Run& b) { return a.x0 < b.x0; });
  std::size_t kept = 0;
  for (const Run& r : sorted) {
    if (kept > 0 && sorted[kept - 1].y == r.y && r.x0 <= sorted[kept - 1].x1)
      sorted[kept - 1].x1 = std::max(sorted[kept - 1].x1, r.x1);
    else
      sorted[kept++] = r;
  }
  sorted.resize(kept);
  runs = std::move(sorted);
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
