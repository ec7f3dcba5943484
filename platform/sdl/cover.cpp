#include "platform/sdl/cover.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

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
  thread_local std::vector<std::size_t> start, next;
  thread_local std::vector<Run> sorted;
  start.assign(static_cast<std::size_t>(y_max - y_min) + 2, 0);
  for (const Run& r : runs) ++start[static_cast<std::size_t>(r.y - y_min) + 1];
  for (std::size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
  sorted.resize(runs.size());
  next.assign(start.begin(), start.end() - 1);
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
  std::swap(runs, sorted);
}

// Each run extends the rectangle that ends just above it with the same
// span, or starts a new one (into `out`, emptied first).
void stack_runs(const Run* first, const Run* last, std::vector<PixelRect>& out) {
  const std::span<const Run> runs(first, last);
  out.clear();
  out.reserve(runs.size());
  thread_local std::vector<std::size_t> open, next;  // rectangles reaching the previous row, left to right
  open.clear();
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
}

// Adds, for the edge a-b (box-local pixels), the signed area it sweeps in
// each cell of its rows to the rows' running sums: a cell's total then says
// how much of the pixel lies on the edge's inner side. The edge is cut at the
// box's top and bottom; beyond its left and right sides it is held at the
// side, which leaves the pixels inside exact. `row` is w + 2 cells long, so
// the cell after the last pixel can take what falls there.
void sweep_edge(Point a, Point b, int w, int h, std::vector<float>& cells) {
  if (!(a.y != b.y)) return;
  float dir = 1;
  if (a.y > b.y) {
    std::swap(a, b);
    dir = -1;
  }
  const float hf = static_cast<float>(h), wf = static_cast<float>(w);
  if (b.y <= 0 || a.y >= hf) return;
  const float dxdy = (b.x - a.x) / (b.y - a.y);
  const float top = std::max(a.y, 0.0f), bottom = std::min(b.y, hf);
  float x = a.x + (top - a.y) * dxdy;
  const std::size_t stride = static_cast<std::size_t>(w) + 2;
  for (int y = static_cast<int>(top); y < h && static_cast<float>(y) < bottom; ++y) {
    const float dy = std::min(static_cast<float>(y + 1), bottom) - std::max(static_cast<float>(y), top);
    const float x_next = x + dxdy * dy;
    const float d = dy * dir;
    const float x0 = std::clamp(std::min(x, x_next), 0.0f, wf), x1 = std::clamp(std::max(x, x_next), 0.0f, wf);
    x = x_next;
    float* row = cells.data() + static_cast<std::size_t>(y) * stride;
    const float x0_floor = std::floor(x0), x1_ceil = std::ceil(x1);
    const int i0 = static_cast<int>(x0_floor), i1 = static_cast<int>(x1_ceil);
    if (i1 <= i0 + 1) {
      // Within one pixel: the part left of the edge's mean x stays outside.
      const float mid = 0.5f * (x0 + x1) - x0_floor;
      row[i0] += d * (1 - mid);
      row[i0 + 1] += d * mid;
      continue;
    }
    // Across several pixels: the swept area grows as a ramp from x0 to x1.
    const float s = 1 / (x1 - x0);
    const float f0 = x0 - x0_floor, f1 = x1 - x1_ceil + 1;
    const float first = 0.5f * s * (1 - f0) * (1 - f0), last = 0.5f * s * f1 * f1;
    row[i0] += d * first;
    if (i1 == i0 + 2) {
      row[i0 + 1] += d * (1 - first - last);
    } else {
      const float second = s * (1.5f - f0);
      row[i0 + 1] += d * (second - first);
      for (int i = i0 + 2; i < i1 - 1; ++i) row[i] += d * s;
      const float before_last = second + static_cast<float>(i1 - i0 - 3) * s;
      row[i1 - 1] += d * (1 - before_last - last);
    }
    row[i1] += d * last;
  }
}

}  // namespace

namespace {

// The swept areas of the mapped mesh's outline (mesh_rim), box-local, rows
// w + 2 cells long; a pixel's share is the running sum along its row.
const std::vector<float>& sweep_mesh(const Mesh& mesh, const Affine& t, const PixelRect& box) {
  thread_local std::vector<float> cells;
  thread_local std::vector<Point> placed;
  thread_local std::vector<int> own_rim;
  const std::size_t stride = static_cast<std::size_t>(box.w) + 2;
  cells.assign(stride * static_cast<std::size_t>(box.h), 0.0f);
  const Affine local = Affine::translate(static_cast<float>(-box.x), static_cast<float>(-box.y)) * t;
  placed.resize(mesh.points.size());
  bool all_finite = true;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    placed[i] = local.apply(mesh.points[i]);
    all_finite = all_finite && finite(placed[i]);
  }
  const std::vector<int>* rim = mesh.rim && all_finite ? &*mesh.rim : nullptr;
  if (!rim) {
    own_rim = mesh_rim(mesh, placed);
    rim = &own_rim;
  }
  for (std::size_t i = 0; i + 1 < rim->size(); i += 2)
    sweep_edge(placed[static_cast<std::size_t>((*rim)[i])], placed[static_cast<std::size_t>((*rim)[i + 1])], box.w,
               box.h, cells);
  return cells;
}

}  // namespace

PixelRect touched_box(const Mesh& mesh, const Affine& t, const PixelRect& clip) {
  BoundsBuilder bb;
  for (Point p : mesh.points) {
    const Point q = t.apply(p);
    if (finite(q)) bb.add(q);
  }
  if (!(bb.min_x <= bb.max_x && bb.min_y <= bb.max_y)) return {};
  const float lim = 1e8f;
  const int x0 = static_cast<int>(std::floor(std::clamp(bb.min_x, -lim, lim)));
  const int y0 = static_cast<int>(std::floor(std::clamp(bb.min_y, -lim, lim)));
  const int x1 = static_cast<int>(std::ceil(std::clamp(bb.max_x, -lim, lim)));
  const int y1 = static_cast<int>(std::ceil(std::clamp(bb.max_y, -lim, lim)));
  return intersect(PixelRect{x0, y0, x1 - x0, y1 - y0}, clip);
}

std::vector<float> coverage(const Mesh& mesh, const Affine& t, const PixelRect& box) {
  if (is_empty(box)) return {};
  const std::vector<float>& cells = sweep_mesh(mesh, t, box);
  const std::size_t stride = static_cast<std::size_t>(box.w) + 2;
  std::vector<float> out(static_cast<std::size_t>(box.w) * static_cast<std::size_t>(box.h));
  for (int y = 0; y < box.h; ++y) {
    float sum = 0;
    const float* row = cells.data() + static_cast<std::size_t>(y) * stride;
    float* dst = out.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(box.w);
    for (int x = 0; x < box.w; ++x) {
      sum += row[x];
      dst[x] = std::min(1.0f, std::fabs(sum));
    }
  }
  return out;
}

SmoothCover smooth_cover(const Mesh& mesh, const Affine& t, const PixelRect& clip) {
  SmoothCover out;
  smooth_cover(mesh, t, clip, out.inside, out.edges);
  return out;
}

void smooth_cover(const Mesh& mesh, const Affine& t, const PixelRect& clip, std::vector<PixelRect>& inside,
                  std::vector<EdgeLevel>& edges) {
  inside.clear();
  const PixelRect box = touched_box(mesh, t, clip);
  if (is_empty(box)) {
    edges.clear();
    return;
  }
  const std::vector<float>& cells = sweep_mesh(mesh, t, box);
  const std::size_t stride = static_cast<std::size_t>(box.w) + 2;
  // Runs of one level along each row; level kEdgeLevels is covered whole.
  struct LevelRun {
    Run run;
    int level;
  };
  thread_local std::vector<LevelRun> found;
  found.clear();
  const float steps = static_cast<float>(kEdgeLevels);
  for (int y = 0; y < box.h; ++y) {
    const float* row = cells.data() + static_cast<std::size_t>(y) * stride;
    float sum = 0;
    int start = 0, level = 0;
    for (int x = 0; x <= box.w; ++x) {
      // No edge sweeps these cells: the sum and its level stay as they are.
      if (x > 0)
        while (x < box.w && row[x] == 0.0f) ++x;
      int here = 0;
      if (x < box.w) {
        sum += row[x];
        here = static_cast<int>(std::min(1.0f, std::fabs(sum)) * steps + 0.5f);
      }
      if (x > 0 && here == level) continue;
      if (x > 0 && level > 0) found.push_back({{box.y + y, box.x + start, box.x + x}, level});
      start = x;
      level = here;
    }
  }
  // Grouped by level (whole first), each group still in row order.
  std::array<std::size_t, kEdgeLevels + 2> begin{};
  for (const LevelRun& r : found) ++begin[static_cast<std::size_t>(kEdgeLevels - r.level) + 1];
  for (std::size_t i = 1; i < begin.size(); ++i) begin[i] += begin[i - 1];
  thread_local std::vector<Run> runs;
  runs.resize(found.size());
  std::array<std::size_t, kEdgeLevels + 1> next{};
  std::copy(begin.begin(), begin.end() - 1, next.begin());
  for (const LevelRun& r : found) runs[next[static_cast<std::size_t>(kEdgeLevels - r.level)]++] = r.run;
  const Run* base = runs.data();
  stack_runs(base + begin[0], base + begin[1], inside);
  // The levels' rectangles go into what `edges` held, rising.
  std::size_t used = 0;
  for (int level = 1; level < kEdgeLevels; ++level) {
    const std::size_t g = static_cast<std::size_t>(kEdgeLevels - level);
    if (begin[g + 1] == begin[g]) continue;
    if (used == edges.size()) edges.emplace_back();
    edges[used].level = level;
    stack_runs(base + begin[g], base + begin[g + 1], edges[used].rects);
    ++used;
  }
  edges.resize(used);
}

std::vector<PixelRect> cover_rects(const Mesh& mesh, const Affine& t, const PixelRect& clip) {
  std::vector<PixelRect> out;
  cover_rects(mesh, t, clip, out);
  return out;
}

void cover_rects(const Mesh& mesh, const Affine& t, const PixelRect& clip, std::vector<PixelRect>& out) {
  thread_local std::vector<Run> runs;
  runs.clear();
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    Point p[3];
    for (int k = 0; k < 3; ++k) p[k] = t.apply(mesh.points[static_cast<std::size_t>(mesh.indices[i + static_cast<std::size_t>(k)])]);
    if (finite(p[0]) && finite(p[1]) && finite(p[2])) triangle_runs(p, clip, runs);
  }
  merge_runs(runs);
  stack_runs(runs.data(), runs.data() + runs.size(), out);
}

namespace {

// Columns [x0, x1) of r's rows in strips at most kFillStrip wide, of even
// widths, so that none ends up a sliver.
void append_strips(const PixelRect& r, int x0, int x1, std::vector<PixelRect>& out) {
  const int w = x1 - x0;
  if (w <= 0) return;
  const int pieces = (w + kFillStrip - 1) / kFillStrip;
  for (int i = 0, x = x0; i < pieces; ++i) {
    const int next = x0 + w * (i + 1) / pieces;
    out.push_back({x, r.y, next - x, r.h});
    x = next;
  }
}

}  // namespace

void fill_pieces(const PixelRect& r, int phase, int row_width, std::vector<PixelRect>& out) {
  if (is_empty(r)) return;
  const int x1 = r.x + r.w;
  if (phase >= 0) {
    const auto line_offset = [phase](int x) { return ((x + phase) % kLinePixels + kLinePixels) % kLinePixels; };
    const int first_line = r.x + (kLinePixels - line_offset(r.x)) % kLinePixels, last_line = x1 - line_offset(x1);
    if (last_line - first_line >= kLinePixels) {
      append_strips(r, r.x, first_line, out);
      out.push_back({first_line, r.y, last_line - first_line, r.h});
      append_strips(r, last_line, x1, out);
      return;
    }
  } else if (r.w >= kWholeRun || (r.x == 0 && r.w == row_width)) {
    out.push_back(r);
    return;
  }
  if (r.w <= kFillStrip)
    out.push_back(r);
  else
    append_strips(r, r.x, x1, out);
}

}  // namespace vm::sdl
