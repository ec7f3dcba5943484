#pragma once
// The pixels a triangle mesh covers, as whole-pixel rectangles.
//
// SDL's software renderer fills a rectangle at memory speed but walks every
// pixel of each triangle's bounding box, and sends blended triangles through
// a scratch surface each. Handing it the covered pixels as rectangles instead
// makes shapes many times cheaper there. A pixel is covered when its centre
// lies inside a triangle; each pixel row becomes runs, and rows with the same
// run are joined into one taller rectangle.

#include <vector>

#include "platform/geometry.hpp"
#include "platform/sdl/tessellate.hpp"

namespace vm::sdl {

// Rectangles (not overlapping) covering what `mesh`, mapped through `t`,
// covers inside `clip` (output pixels).
std::vector<PixelRect> cover_rects(const Mesh& mesh, const Affine& t, const PixelRect& clip);

// Smooth edges: the pixels a mesh covers, by the share of each pixel's area
// it covers (exact, from the signed area its edges sweep in each row). Pixels
// covered whole become `inside`, opaque rectangles as cover_rects gives;
// pixels covered in part become `edges`, grouped by coverage rounded to one
// of kEdgeLevels - 1 steps, so that each group can be filled in one colour.
// Triangles of one mesh must not overlap (where they do, coverage is capped
// at whole).
constexpr int kEdgeLevels = 32;

struct EdgeLevel {
  int level = 0;  // coverage is level / kEdgeLevels
  std::vector<PixelRect> rects;
};

struct SmoothCover {
  std::vector<PixelRect> inside;
  std::vector<EdgeLevel> edges;  // by rising level, none empty
};

SmoothCover smooth_cover(const Mesh& mesh, const Affine& t, const PixelRect& clip);

// The exact share of each pixel of `box` the mesh covers, row by row (box.w
// values a row), each in [0, 1].
std::vector<float> coverage(const Mesh& mesh, const Affine& t, const PixelRect& box);

// Widest strip SDL's software renderer fills with plain stores. From 16
// pixels (64 bytes) a row up it switches to streaming stores, which stall
// for about half a microsecond on every row that does not start and end on a
// cache line: a 36-pixel-wide rectangle fills ten times slower than three
// strips of 12.
constexpr int kFillStrip = 15;

// From this width up the stall at the two row ends costs less than the
// streaming fill saves, so the row is filled whole (measured 12 % faster).
constexpr int kWholeRun = 64;

// The same pixels with every rectangle narrower than kWholeRun cut into
// strips at most kFillStrip wide; wider rectangles, and those spanning the
// whole `row_width` (their rows join into one long aligned run, the fastest
// fill there is), stay whole.
std::vector<PixelRect> fill_strips(const std::vector<PixelRect>& rects, int row_width);

}  // namespace vm::sdl
