/*
 * Turns shapes into triangles that index a mesh's own point list. tessellate builds the outline
 * for the shape's kind, with curves cut as finely as segments_for works out from the size in
 * output pixels. It fills that outline as a quad, a fan or by ear clipping, and lays a band along
 * it for the stroke. mesh_rim comes last because it reads the finished triangles. Nothing is kept
 * between calls.
 */
#include "platform/sdl/tessellate.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <numbers>

namespace vm::sdl {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Twice the signed area of triangle o, a, b. Positive means counter-clockwise with y up, which is
// clockwise on a screen with y down; the ear tests depend on this sign.
float cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool near(Point a, Point b) { return std::fabs(a.x - b.x) < 1e-5f && std::fabs(a.y - b.y) < 1e-5f; }

// Each point is compared with the last one kept, not with its predecessor in the input, so a long
// run of tiny steps still leaves points behind.
std::vector<Point> without_repeats(const std::vector<Point>& in, bool closed) {
  std::vector<Point> out;
  for (Point p : in)
    if (out.empty() || !near(out.back(), p)) out.push_back(p);
  // A closed outline joins its last point to its first implicitly, so a repeated end point would
  // add an edge without length.
  if (closed)
    while (out.size() > 1 && near(out.front(), out.back())) out.pop_back();
  return out;
}

// Shoelace sum, positive for the same turn as cross; an empty list gives 0.
float signed_area(const std::vector<Point>& pts) {
  float a = 0;
  for (std::size_t i = 0, n = pts.size(); i < n; ++i) {
    const Point p = pts[i], q = pts[(i + 1) % n];
    a += p.x * q.y - q.x * p.y;
  }
  return a / 2;
}

// Needs a, b, c in positive order. Points on an edge count as inside, so a vertex touching a
// candidate ear blocks it.
bool inside_triangle(Point p, Point a, Point b, Point c) {
  return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Is the corner at ring[i] an ear of the counter-clockwise ring?
bool is_ear(const std::vector<Point>& pts, const std::vector<int>& ring, std::size_t i) {
  const std::size_t n = ring.size();
  const Point a = pts[ring[(i + n - 1) % n]], b = pts[ring[i]], c = pts[ring[(i + 1) % n]];
  // A corner that is flat or bends inward cannot be an ear.
  if (cross(a, b, c) <= 0) return false;
  for (std::size_t j = 0; j < n; ++j) {
    if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
    const Point p = pts[ring[j]];
    // An outline may visit the same place twice; a vertex lying on one of the ear's own corners
    // must not block it.
    if (near(p, a) || near(p, b) || near(p, c)) continue;
    if (inside_triangle(p, a, b, c)) return false;
  }
  return true;
}

// Removes a corner that adds no area (a straight run or a spike back on itself).
bool drop_flat_corner(const std::vector<Point>& pts, std::vector<int>& ring) {
  const std::size_t n = ring.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Point a = pts[ring[(i + n - 1) % n]], b = pts[ring[i]], c = pts[ring[(i + 1) % n]];
    if (std::fabs(cross(a, b, c)) <= 1e-6f) {
      // Only one corner goes per call, because its removal changes what its neighbours measure;
      // clip_ears then looks for ears again.
      ring.erase(ring.begin() + static_cast<long>(i));
      return true;
    }
  }
  return false;
}

void add_triangle(Mesh& m, int a, int b, int c) {
  m.indices.push_back(a);
  m.indices.push_back(b);
  m.indices.push_back(c);
}

// Each round shortens the ring by one corner or returns, so the loop ends. An L-shape with six
// corners gives up to four triangles: three ears and the last three corners.
void clip_ears(const std::vector<Point>& pts, std::vector<int>& ring, Mesh& out) {
  while (ring.size() > 3) {
    bool cut = false;
    for (std::size_t i = 0; i < ring.size() && !cut; ++i) {
      if (!is_ear(pts, ring, i)) continue;
      const std::size_t n = ring.size();
      add_triangle(out, ring[(i + n - 1) % n], ring[i], ring[(i + 1) % n]);
      ring.erase(ring.begin() + static_cast<long>(i));
      cut = true;
    }
    if (cut || drop_flat_corner(pts, ring)) continue;
    // No ear left: the outline crosses itself. Fan the rest so it still shows.
    for (std::size_t i = 1; i + 1 < ring.size(); ++i) add_triangle(out, ring[0], ring[i], ring[i + 1]);
    return;
  }
  // Three corners left in a flat or reversed order add no triangle.
  if (ring.size() == 3 && cross(pts[ring[0]], pts[ring[1]], pts[ring[2]]) > 0)
    add_triangle(out, ring[0], ring[1], ring[2]);
}

// Unit direction turned by a quarter: a segment running right, (1, 0), gives (0, 1). Coinciding
// points give a zero vector instead of a division by zero.
Point normal_of(Point a, Point b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float len = std::sqrt(dx * dx + dy * dy);
  return len > 0 ? Point{-dy / len, dx / len} : Point{0, 0};
}

// Offset of a band corner between segment normals n1 and n2, limited so
// sharp corners do not throw long spikes.
Point miter(Point n1, Point n2, float half) {
  Point m{n1.x + n2.x, n1.y + n2.y};
  const float len = std::sqrt(m.x * m.x + m.y * m.y);
  // Opposite normals cancel when the path doubles back, leaving no direction to normalise, so the
  // first segment's normal serves.
  if (len < 1e-4f) return {n1.x * half, n1.y * half};
  m = {m.x / len, m.y / len};
  // The offset grows as half / cosine to keep the band's width. With half 5, a right-angle corner
  // gives 5 / 0.707, about 7.07; the floor of 0.25 caps it at 20.
  const float cosine = std::max(m.x * n1.x + m.y * n1.y, 0.25f);
  return {m.x * half / cosine, m.y * half / cosine};
}

void round_cap(Mesh& m, Point centre, Point normal, float half, bool start) {
  const int base = static_cast<int>(m.points.size());
  m.points.push_back(centre);
  const float from = std::atan2(normal.y, normal.x);
  constexpr int kSteps = 8;
  for (int i = 0; i <= kSteps; ++i) {
    // Both caps start at the normal's side of the band and sweep half a turn, the start cap
    // backwards along the path and the end cap forwards, so each bulges away from the line.
    const float t = from + (start ? 1.0f : -1.0f) * kPi * static_cast<float>(i) / kSteps;
    m.points.push_back({centre.x + std::cos(t) * half, centre.y + std::sin(t) * half});
  }
  for (int i = 0; i < kSteps; ++i) add_triangle(m, base, base + 1 + i, base + 2 + i);
}

}  // namespace

void Mesh::append(const Mesh& other) {
  // The stored rim describes only the old triangles, so it is dropped rather than left stale.
  rim.reset();
  const int base = static_cast<int>(points.size());
  points.insert(points.end(), other.points.begin(), other.points.end());
  for (int i : other.indices) indices.push_back(base + i);
}

// Absolute areas make the triangles' turn irrelevant; overlapping triangles count once each.
float Mesh::area() const {
  float a = 0;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
    a += std::fabs(cross(points[indices[i]], points[indices[i + 1]], points[indices[i + 2]])) / 2;
  return a;
}

int circle_segments(float radius_px) {
  // Chords may fall inside the true curve by at most this many pixels.
  constexpr float kTolerance = 0.3f;
  // Also keeps tiny and zero radii away from the division and from acos outside its range.
  if (radius_px <= kTolerance * 2) return 8;
  // A chord spanning 2 pi / n strays r * (1 - cos(pi / n)) from the curve, solved here for n.
  // Radius 30 gives about 22.2, rounded up to 24. Where the cap of 512 applies, the tolerance no
  // longer holds.
  const float wanted = kPi / std::acos(1 - kTolerance / radius_px);
  const int n = 4 * static_cast<int>(std::ceil(wanted / 4));
  return std::clamp(n, 8, 512);
}

std::vector<Point> rect_outline(float x, float y, float w, float h) {
  return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

std::vector<Point> round_rect_outline(float x, float y, float w, float h, float radius, int segments) {
  // Limited to half the shorter side so that neighbouring corner arcs cannot overlap.
  const float r = std::min({radius, w / 2, h / 2});
  if (r <= 0) return rect_outline(x, y, w, h);
  const int per_corner = std::max(2, segments / 4);
  const Point centres[4] = {{x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}};
  std::vector<Point> out;
  for (int c = 0; c < 4; ++c) {
    const float start = -kPi / 2 + static_cast<float>(c) * kPi / 2;  // clockwise on screen from the top right
    // Both ends of the arc are included, so 24 segments give 6 steps and 7 points per corner, 28
    // in all. The straight sides are the gaps between arcs.
    for (int i = 0; i <= per_corner; ++i) {
      const float t = start + (kPi / 2) * static_cast<float>(i) / static_cast<float>(per_corner);
      out.push_back({centres[c].x + std::cos(t) * r, centres[c].y + std::sin(t) * r});
    }
  }
  return out;
}

std::vector<Point> ellipse_outline(float x, float y, float w, float h, int segments) {
  std::vector<Point> out;
  const float cx = x + w / 2, cy = y + h / 2;
  for (int i = 0; i < segments; ++i) {
    const float t = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    out.push_back({cx + std::cos(t) * w / 2, cy + std::sin(t) * h / 2});
  }
  return out;
}

Mesh fill_polygon(const std::vector<Point>& outline) {
  Mesh out;
  out.points = without_repeats(outline, true);
  if (out.points.size() < 3 || std::fabs(signed_area(out.points)) < 1e-6f) return Mesh{};
  // clip_ears accepts only corners with a positive cross product, so an outline running the other
  // way is reversed first.
  if (signed_area(out.points) < 0) std::reverse(out.points.begin(), out.points.end());
  // Ears are cut from this list of indices while the points stay put, so triangles already added
  // keep valid indices.
  std::vector<int> ring(out.points.size());
  for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
  clip_ears(out.points, ring, out);
  return out;
}

Mesh fill_quad(const std::vector<Point>& corners) {
  Mesh out;
  if (corners.size() != 4) return out;
  out.points = corners;
  out.indices = {0, 1, 2, 0, 2, 3};
  return out;
}

// The average of the corners lies inside a convex outline, so each edge forms a triangle with it.
// It takes index 0, which shifts the outline's points by one.
Mesh fill_convex(const std::vector<Point>& outline) {
  Mesh out;
  if (outline.size() < 3) return out;
  Point c{0, 0};
  for (Point p : outline) c = {c.x + p.x, c.y + p.y};
  const float n = static_cast<float>(outline.size());
  out.points.push_back({c.x / n, c.y / n});
  out.points.insert(out.points.end(), outline.begin(), outline.end());
  const int count = static_cast<int>(outline.size());
  for (int i = 0; i < count; ++i) add_triangle(out, 0, 1 + i, 1 + (i + 1) % count);
  return out;
}

Mesh stroke_path(const std::vector<Point>& path, float width, bool closed) {
  Mesh m;
  const std::vector<Point> pts = without_repeats(path, closed);
  const std::size_t n = pts.size();
  // A path reduced to a single point has no direction to build a band or cap from, so it draws
  // nothing.
  if (n < 2 || width <= 0) return m;
  const float half = width / 2;
  for (std::size_t i = 0; i < n; ++i) {
    const bool first = i == 0, last = i + 1 == n;
    const Point prev = pts[(i + n - 1) % n], next = pts[(i + 1) % n];
    Point n_in = normal_of(prev, pts[i]), n_out = normal_of(pts[i], next);
    // At the ends of an open path the wrapped neighbour is not a real one, so the only adjoining
    // segment decides the normal.
    if (!closed && first) n_in = n_out;
    if (!closed && last) n_out = n_in;
    const Point off = miter(n_in, n_out, half);
    m.points.push_back({pts[i].x + off.x, pts[i].y + off.y});
    m.points.push_back({pts[i].x - off.x, pts[i].y - off.y});
  }
  const std::size_t segments = closed ? n : n - 1;
  for (std::size_t i = 0; i < segments; ++i) {
    // Path point i owns mesh points 2i and 2i + 1, one on each side of the band. The modulo joins
    // a closed path's last pair to its first.
    const int a = static_cast<int>(2 * i), b = static_cast<int>(2 * ((i + 1) % n));
    add_triangle(m, a, a + 1, b);
    add_triangle(m, a + 1, b + 1, b);
  }
  if (!closed) {
    round_cap(m, pts[0], normal_of(pts[0], pts[1]), half, true);
    round_cap(m, pts[n - 1], normal_of(pts[n - 2], pts[n - 1]), half, false);
  }
  return m;
}

std::vector<int> mesh_rim(const Mesh& mesh, const std::vector<Point>& placed) {
  // Each edge under its two ends in a fixed order, +1 when it runs that way
  // and -1 when it runs back; ends compared by value, so that triangles
  // holding a point twice still share their edges.
  struct Edge {
    std::uint32_t key[4];
    int from, to, sign;
  };
  // Comparing bit patterns gives an exact order for sorting and matches only equal coordinates,
  // without a tolerance.
  auto bits = [](float f) {
    f += 0.0f;  // -0 and 0 alike
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
  };
  std::vector<Edge> edges;
  edges.reserve(mesh.indices.size());
  const auto usable = [&](int i) {
    const Point p = placed[static_cast<std::size_t>(i)];
    return std::isfinite(p.x) && std::isfinite(p.y);
  };
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    int v[3] = {mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
    // Only this test uses the placed points; turn and edge matching use the mesh's own. Skipping a
    // triangle leaves the edges it shared with its neighbours in the rim.
    if (!usable(v[0]) || !usable(v[1]) || !usable(v[2])) continue;
    const auto at = [&](int k) { return mesh.points[static_cast<std::size_t>(v[k])]; };
    // With all triangles turned alike, two neighbours run along their shared edge in opposite
    // directions, which lets it cancel.
    if (cross(at(0), at(1), at(2)) < 0) std::swap(v[1], v[2]);
    for (int k = 0; k < 3; ++k) {
      int a = v[k], b = v[(k + 1) % 3], sign = 1;
      const Point pa = mesh.points[static_cast<std::size_t>(a)], pb = mesh.points[static_cast<std::size_t>(b)];
      std::uint32_t ka[2] = {bits(pa.x), bits(pa.y)}, kb[2] = {bits(pb.x), bits(pb.y)};
      if (std::make_pair(kb[0], kb[1]) < std::make_pair(ka[0], ka[1])) {
        std::swap(a, b);
        std::swap(ka, kb);
        sign = -1;
      }
      edges.push_back({{ka[0], ka[1], kb[0], kb[1]}, a, b, sign});
    }
  }
  std::sort(edges.begin(), edges.end(), [](const Edge& x, const Edge& y) {
    return std::lexicographical_compare(x.key, x.key + 4, y.key, y.key + 4);
  });
  std::vector<int> out;
  for (std::size_t i = 0; i < edges.size();) {
    std::size_t j = i;
    int net = 0;
    // For a quad split into 0, 1, 2 and 0, 2, 3, the diagonal sums to 0 and vanishes, leaving the
    // four sides. Overlapping triangles can leave a net above 1, and the edge is then repeated to
    // keep the swept area right.
    for (; j < edges.size() && std::equal(edges[i].key, edges[i].key + 4, edges[j].key); ++j) net += edges[j].sign;
    for (; net > 0; --net) out.insert(out.end(), {edges[i].from, edges[i].to});
    for (; net < 0; ++net) out.insert(out.end(), {edges[i].to, edges[i].from});
    i = j;
  }
  return out;
}

int segments_for(const art::Shape& shape, float pixel_scale) {
  switch (shape.kind) {
    // The longer half-axis decides: a 60 by 20 ellipse at scale 2 counts as radius 60 and gets 32
    // segments.
    case art::ShapeKind::Ellipse: return circle_segments(std::max(shape.w, shape.h) / 2 * pixel_scale);
    case art::ShapeKind::RoundRect: return circle_segments(shape.radius * pixel_scale);
    default: return 0;
  }
}

ShapeMesh tessellate(const art::Shape& shape, float pixel_scale) {
  ShapeMesh out;
  const int segments = segments_for(shape, pixel_scale);
  std::vector<Point> outline;
  switch (shape.kind) {
    case art::ShapeKind::Rect: outline = rect_outline(shape.x, shape.y, shape.w, shape.h); break;
    case art::ShapeKind::RoundRect:
      outline = round_rect_outline(shape.x, shape.y, shape.w, shape.h, shape.radius, segments);
      break;
    case art::ShapeKind::Ellipse: outline = ellipse_outline(shape.x, shape.y, shape.w, shape.h, segments); break;
    case art::ShapeKind::Polygon: outline = shape.points; break;
    case art::ShapeKind::Line:
      // A line is an open path, so it has no fill and ignores the shape's fill and stroke
      // settings.
      out.stroke = stroke_path(shape.points, shape.stroke_width, false);
      out.stroke.rim = mesh_rim(out.stroke, out.stroke.points);
      return out;
    case art::ShapeKind::Text:
    case art::ShapeKind::Image: return out;
  }
  if (shape.fill) {
    // Polygons may be concave and need ear clipping, even with four points. The other outlines are
    // convex; a rounded rectangle whose radius comes to zero has four corners and becomes a quad.
    if (shape.kind == art::ShapeKind::Polygon)
      out.fill = fill_polygon(outline);
    else if (outline.size() == 4)
      out.fill = fill_quad(outline);
    else
      out.fill = fill_convex(outline);
  }
  // The band is centred on the outline, so half its width covers the edge of the fill.
  if (shape.stroke) out.stroke = stroke_path(outline, shape.stroke_width, true);
  // A missing part gets an empty rim rather than none, which tells "worked out" from "not yet
  // known".
  out.fill.rim = mesh_rim(out.fill, out.fill.points);
  out.stroke.rim = mesh_rim(out.stroke, out.stroke.points);
  return out;
}

}  // namespace vm::sdl
