#pragma once
// Which parts of the output a frame must repaint, and which of its pieces
// need drawing there. Independent of any drawing backend: a backend hands in
// its frame as pieces bottom to top, each with a key naming what it draws
// (equal keys draw equal pixels), the pixels it may touch and the pixels it
// paints opaquely for certain.
//
// Damage: the pieces of this frame are matched with the last frame's by key,
// keeping their order (a longest run of matches in the same order). A pixel
// that no unmatched piece, old or new, may touch is covered by the same
// pieces in the same order in both frames, so it keeps its colour; only the
// pixels of unmatched pieces need repainting.
//
// Culling: within a repainted rectangle, a piece whose pixels there all lie
// under an opaque piece above it cannot show, and neither can the clear
// when opaque pieces fill the rectangle.

#include <cstdint>
#include <vector>

#include "platform/geometry.hpp"

namespace vm {

struct FramePiece {
  std::uint64_t key = 0;
  PixelRect bounds;  // every pixel it may touch
  PixelRect cover;   // pixels it paints opaquely for certain (may be empty)
  bool whole = false;  // repainted whole or not at all
};

class DamageTracker {
 public:
  // At most this many rectangles are repainted; more are merged.
  static constexpr std::size_t kMaxRects = 8;

  // Rectangles of `output` (disjoint or not) to repaint so that the last
  // frame's picture becomes this one's. `everything`: the last picture is
  // lost (first frame, new output), so the whole output is repainted.
  std::vector<PixelRect> update(const std::vector<FramePiece>& pieces, PixelRect output, bool everything);

 private:
  std::vector<FramePiece> last_;
};

// Indices of the pieces to draw, bottom to top, for a repaint of `region`:
// those touching it and not hidden there by an opaque piece above them.
// *clear tells whether the region must be cleared first (no opaque piece
// fills it).
std::vector<int> pieces_to_draw(const std::vector<FramePiece>& pieces, PixelRect region, bool* clear);

// Adds `r` to a small set of rectangles to repaint, merging where that wastes
// little or where the set is full.
void add_damage(std::vector<PixelRect>& rects, PixelRect r, std::size_t max_rects);

}  // namespace vm
