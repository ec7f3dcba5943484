#pragma once
// Small 2D geometry shared by the clip runtime, the renderer and hit testing.
// Stage units: 800 x 480, origin top left, y downwards.

#include <algorithm>
#include <cmath>
#include <limits>

namespace vm {

struct Point {
  float x = 0;
  float y = 0;
};

// Axis-aligned rectangle. An empty rectangle (no area, or never grown) never
// overlaps anything.
struct Rect {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;

  float right() const { return x + w; }
  float bottom() const { return y + h; }
  bool empty() const { return !(w > 0 && h > 0); }
  Point centre() const { return {x + w / 2, y + h / 2}; }
  bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }
  bool overlaps(const Rect& o) const {
    if (empty() || o.empty()) return false;
    return x <= o.right() && o.x <= right() && y <= o.bottom() && o.y <= bottom();
  }
};

// Grows a bounding box point by point; starts empty.
struct BoundsBuilder {
  float min_x = std::numeric_limits<float>::infinity();
  float min_y = std::numeric_limits<float>::infinity();
  float max_x = -std::numeric_limits<float>::infinity();
  float max_y = -std::numeric_limits<float>::infinity();

  void add(Point p) {
    min_x = std::min(min_x, p.x);
    min_y = std::min(min_y, p.y);
    max_x = std::max(max_x, p.x);
    max_y = std::max(max_y, p.y);
  }
  void add(const Rect& r) {
    if (r.empty()) return;
    add(Point{r.x, r.y});
    add(Point{r.right(), r.bottom()});
  }
  bool any() const { return min_x <= max_x && min_y <= max_y; }
  Rect rect() const { return any() ? Rect{min_x, min_y, max_x - min_x, max_y - min_y} : Rect{}; }
};

// A rectangle of whole output pixels: columns [x, x + w), rows [y, y + h).
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const PixelRect&) const = default;
};

inline bool is_empty(const PixelRect& r) { return r.w <= 0 || r.h <= 0; }
inline long long area(const PixelRect& r) { return is_empty(r) ? 0 : static_cast<long long>(r.w) * r.h; }
inline PixelRect intersect(const PixelRect& a, const PixelRect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}
// Whether every pixel of `inner` lies in `outer` (an empty `inner` lies anywhere).
inline bool contains(const PixelRect& outer, const PixelRect& inner) {
  if (is_empty(inner)) return true;
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}
// The smallest rectangle holding both.
inline PixelRect unite(const PixelRect& a, const PixelRect& b) {
  if (is_empty(a)) return b;
  if (is_empty(b)) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static Affine scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Affine rotate_degrees(float deg) {
    const float r = deg * 3.14159265358979f / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
  // (*this) applied after `o`: result(p) = this(o(p)).
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b,  b * o.a + d * o.b,  a * o.c + c * o.d,
            b * o.c + d * o.d,  a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  bool invertible() const { return std::fabs(a * d - b * c) > 1e-12f; }
  Affine inverse() const {
    const float det = a * d - b * c;
    if (std::fabs(det) <= 1e-12f) return {0, 0, 0, 0, 0, 0};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // Bounding box of a rectangle after this transform.
  Rect apply(const Rect& r) const {
    BoundsBuilder bb;
    bb.add(apply(Point{r.x, r.y}));
    bb.add(apply(Point{r.right(), r.y}));
    bb.add(apply(Point{r.x, r.bottom()}));
    bb.add(apply(Point{r.right(), r.bottom()}));
    return bb.rect();
  }
};

}  // namespace vm
