#pragma once
// The glow picture around (or inside) a clip, worked out on the CPU from the
// clip's coverage: `quality` passes of a box blur `blur` pixels wide, scaled
// by `strength` and clamped, in the glow colour. This is the classic glow
// filter; doing it on the CPU keeps it identical on every SDL backend, and the
// renderer caches the result, so it only runs when the clip's picture changes.

#include <cstdint>
#include <vector>

#include "platform/clip.hpp"

namespace vm::sdl {

struct GlowParams {
  std::uint32_t color = 0xFFFFFF;  // 0xRRGGBB
  float alpha = 1;
  float blur_x = 6, blur_y = 6;    // output pixels
  float strength = 2;
  int quality = 1;                 // blur passes
  bool inner = false;
};

// A clip's glow (in stage units) as output pixels `px_x` x `px_y` per stage unit see it.
GlowParams glow_params(const Glow& g, float px_x, float px_y);

// Pixels the glow reaches beyond the shape on each side.
int glow_margin_x(const GlowParams& g);
int glow_margin_y(const GlowParams& g);

// `coverage` holds w*h alphas (0..255) of the clip, row by row. The result is
// w*h ARGB8888 pixels (straight alpha): the glow alone, to be drawn under the
// clip (outer) or over it (inner).
std::vector<std::uint32_t> glow_pixels(const std::vector<std::uint8_t>& coverage, int w, int h,
                                       const GlowParams& g);

// One box-blur pass over a w*h float plane; cells beyond the edge count as `outside`.
void box_blur(std::vector<float>& plane, int w, int h, int radius_x, int radius_y, float outside);

}  // namespace vm::sdl
