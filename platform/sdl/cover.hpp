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
// The same into `out` (emptied first), keeping what it holds of memory.
void cover_rects(const Mesh& mesh, const Affine& t, const PixelRect& clip, std::vector<PixelRect>& out);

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
// The same into `inside` and `edges` (emptied first), keeping what they hold
// of memory: a shape worked out every frame allocates next to nothing.
void smooth_cover(const Mesh& mesh, const Affine& t, const PixelRect& clip, std::vector<PixelRect>& inside,
                  std::vector<EdgeLevel>& edges);

// Pixels the mapped mesh may touch, inside `clip`.
PixelRect touched_box(const Mesh& mesh, const Affine& t, const PixelRect& clip);

// The exact share of each pixel of `box` the mesh covers, row by row (box.w
// values a row), each in [0, 1].
std::vector<float> coverage(const Mesh& mesh, const Affine& t, const PixelRect& box);

// Filling on SDL's software renderer. Rows of 16 pixels (64 bytes) or more
// are filled with streaming stores, which stall for about half a
// microsecond on every row whose run does not start and end on a cache line
// (64 bytes, 16 pixels); narrower rows get plain stores. A run cut at the
// output's cache lines (a head and a tail narrower than a line, plain, and
// the whole lines between them, streamed) fills up to twenty times faster
// than the same run whole.
constexpr int kLinePixels = 16;
// Widest strip filled with plain stores.
constexpr int kFillStrip = kLinePixels - 1;
// Where the cache lines lie is not known: from this width up the stall at
// the two row ends costs less than the streaming fill saves.
constexpr int kWholeRun = 64;

// The pixels of `r` appended to `out` in the pieces SDL fills fastest.
// `phase`: how many pixels past the start of a cache line every output row
// begins. When it is not known (-1), a rectangle narrower than kWholeRun is
// cut into strips at most kFillStrip wide, and wider ones, or those spanning
// the whole `row_width` (their rows join into one long run), stay whole.
void fill_pieces(const PixelRect& r, int phase, int row_width, std::vector<PixelRect>& out);

}  // namespace vm::sdl
