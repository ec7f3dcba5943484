#pragma once
// Turning art shapes into triangles, in the shape's own units. Kept free of
// SDL so the geometry can be checked on its own; the renderer transforms the
// points to output pixels and hands them to the GPU in batches.

#include <optional>
#include <vector>

#include "platform/art.hpp"
#include "platform/geometry.hpp"

namespace vm::sdl {

struct Mesh {
  std::vector<Point> points;
  std::vector<int> indices;  // three per triangle, into points
  // The outline, as pairs of indices into points (mesh_rim), when worked
  // out beforehand (tessellate does).
  std::optional<std::vector<int>> rim;
  bool empty() const { return indices.empty(); }
  void append(const Mesh& other);
  // Sum of the triangles' areas (for checks).
  float area() const;
};

// Filled and outlined parts of one shape, drawn fill first.
struct ShapeMesh {
  Mesh fill;
  Mesh stroke;
};

// Segments of a full circle of this radius in output pixels: enough that the
// chords stay within a third of a pixel of the curve, a multiple of four (a
// whole number per rounded corner) so nearby scales share one cached
// tessellation.
int circle_segments(float radius_px);

std::vector<Point> rect_outline(float x, float y, float w, float h);
std::vector<Point> round_rect_outline(float x, float y, float w, float h, float radius, int segments);
std::vector<Point> ellipse_outline(float x, float y, float w, float h, int segments);

// Any simple polygon, convex or not (ear clipping). Repeated and collinear
// points are tolerated; a self-crossing outline still yields triangles that
// cover it roughly rather than nothing.
Mesh fill_polygon(const std::vector<Point>& outline);
// Four corners in order as two triangles sharing the first-to-third diagonal:
// the layout SDL's software renderer recognises and fills as a rectangle.
Mesh fill_quad(const std::vector<Point>& corners);
// A convex outline as a fan around its centre.
Mesh fill_convex(const std::vector<Point>& outline);
// A band `width` wide centred on the path, mitred corners; an open path gets
// round ends.
Mesh stroke_path(const std::vector<Point>& path, float width, bool closed);

// Every triangle's edges, each triangle turned counter-clockwise, less the
// pairs two triangles share in opposite directions: what is left is the
// mesh's outline, turned consistently, as pairs of indices into its points.
// The signed areas its edges sweep add up to the triangles' (shared edges
// sweep opposite areas and cancel out), at the cost of the outline alone.
// Triangles with a point that is not finite in `placed` (the points where
// they are drawn, one for each of the mesh's) are left out.
std::vector<int> mesh_rim(const Mesh& mesh, const std::vector<Point>& placed);

// `pixel_scale` is how many output pixels one shape unit spans; it decides
// how finely curves are cut.
ShapeMesh tessellate(const art::Shape& shape, float pixel_scale);
int segments_for(const art::Shape& shape, float pixel_scale);

}  // namespace vm::sdl
