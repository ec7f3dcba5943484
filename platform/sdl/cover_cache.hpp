#pragma once
// Covered-pixel rectangles (cover.hpp) kept from frame to frame.
//
// A shape's pixels depend on its transform's whole-pixel offset only by
// where they lie, so a shape lying wholly inside the output is worked out at
// its offset's sub-pixel phase alone (the offset less its whole pixels,
// rounded to 1/kPhaseSteps of a pixel) and the result is placed at the whole
// pixels: a shape dragged or slid by whole pixels keeps its pixels, and a
// picture does not depend on where a shape was before (the same mesh, turn,
// scale and phase give the same pixels anywhere). A shape reaching past the
// output is worked out in place, clipped, for its transform as it is. Either
// way, any other change (a scale, a new frame of its clip showing other
// shapes, a resize) works it out anew. Entries not used in a frame are
// dropped after it, so moving shapes do not pile up.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/sdl/cover.hpp"

namespace vm::sdl {

// The rounding of a shape's sub-pixel phase: 1/64 of a pixel moves an edge
// pixel's share by less than a third of one level of coverage.
constexpr int kPhaseSteps = 64;

struct Cover {
  std::vector<PixelRect> rects;  // covered whole
  std::vector<EdgeLevel> edges;  // covered in part (smooth covers only)
  PixelRect bounds;              // of all of them
  PixelRect largest;             // the largest rectangle of the covered pixels
};

// A kept cover and where it lies: its rectangles moved by (dx, dy).
struct PlacedCover {
  const Cover& cover;
  int dx = 0, dy = 0;
  PixelRect bounds() const { return moved(cover.bounds); }
  PixelRect largest() const { return moved(cover.largest); }

 private:
  PixelRect moved(PixelRect r) const { return is_empty(r) ? r : PixelRect{r.x + dx, r.y + dy, r.w, r.h}; }
};

class CoverCache {
 public:
  // `smooth`: edge pixels by their covered share (smooth_cover); otherwise
  // the pixels whose centres lie inside (cover_rects).
  PlacedCover get(const Mesh& mesh, const Affine& t, const PixelRect& clip, bool smooth = true);
  // Counts `cover` (from get, in this frame or the last) as used in this
  // frame, as get does, so that it is kept.
  void keep(const Cover& cover);
  // Forgets what this frame did not use.
  void end_frame();
  std::size_t size() const { return entries_.size(); }
  int built_last_frame() const { return built_last_; }

 private:
  struct Key {
    const Mesh* mesh;
    float t[6];
    PixelRect clip;  // empty: worked out at its phase, placed by whole pixels
    bool smooth;
    bool operator==(const Key& o) const;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  // get hands out an entry as its cover; keep finds the entry from it.
  struct Entry : Cover {
    mutable std::uint64_t used_in = 0;  // the last frame that used it
  };
  using Entries = std::unordered_map<Key, Entry, KeyHash>;
  Entry& build(const Key& key, const Mesh& mesh, const Affine& t, const PixelRect& clip);

  Entries entries_;
  // Entries dropped lately, whose memory a new one takes over: a shape
  // worked out anew every frame (one being dragged) costs no allocations.
  std::vector<Entries::node_type> spare_;
  std::uint64_t frame_ = 1;
  int built_ = 0, built_last_ = 0;
};

}  // namespace vm::sdl
