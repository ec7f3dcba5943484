#pragma once
// Covered-pixel rectangles (cover.hpp) kept from frame to frame: a shape
// whose mesh, transform and output are the same as last frame reuses its
// rectangles; any change (a move, a new frame of its clip showing other
// shapes, a resize) works them out anew. (Moving the rectangles of a shape
// moved by whole pixels would be cheaper, but the outline's float rounding
// depends on where it lies: now and then an edge pixel would differ from
// the picture worked out in place.) Entries not used in a frame are
// dropped after it, so moving shapes do not pile up.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/sdl/cover.hpp"

namespace vm::sdl {

struct Cover {
  std::vector<PixelRect> rects;  // covered whole, cut for filling (fill_strips)
  std::vector<EdgeLevel> edges;  // covered in part (smooth covers only)
  PixelRect bounds;              // of all of them
  PixelRect largest;             // the largest rectangle of the covered pixels
};

class CoverCache {
 public:
  // `smooth`: edge pixels by their covered share (smooth_cover); otherwise
  // the pixels whose centres lie inside (cover_rects).
  const Cover& get(const Mesh& mesh, const Affine& t, const PixelRect& clip, bool smooth = true);
  // Forgets what this frame did not use.
  void end_frame();
  std::size_t size() const { return entries_.size(); }
  int built_last_frame() const { return built_last_; }

 private:
  struct Key {
    const Mesh* mesh;
    float t[6];
    PixelRect clip;
    bool smooth;
    bool operator==(const Key& o) const;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Entry {
    Cover cover;
    bool used = false;
  };
  std::unordered_map<Key, Entry, KeyHash> entries_;
  int built_ = 0, built_last_ = 0;
};

}  // namespace vm::sdl
