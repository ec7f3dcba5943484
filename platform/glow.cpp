/*
 * Turns a clip's coverage into a one-colour glow picture. Coverage becomes a float plane,
 * box_blur() spreads it once per pass, and strength and opacity turn the result into pixel alphas.
 * The margins are worked out from the same passes and radii as the blur, so they cover its full
 * reach.
 */
#include "platform/glow.hpp"

#include <algorithm>
#include <cmath>

namespace vm::sdl {

GlowParams glow_params(const Glow& g, float px_x, float px_y) {
  GlowParams p;
  p.color = g.color;
  p.alpha = g.alpha;
  p.blur_x = g.blur_x * px_x;
  p.blur_y = g.blur_y * px_y;
  p.strength = g.strength;
  p.quality = g.quality;
  p.inner = g.inner;
  return p;
}
namespace {

// A quality of 0 or less still gives one pass.
int passes(const GlowParams& g) { return std::clamp(g.quality, 1, 15); }
// Half the blur width on each side: a blur of 6 gives radius 3, a window of 7 cells.
int radius(float blur) { return std::max(0, static_cast<int>(std::lround(blur / 2))); }

// Running mean along one line of `n` cells starting at `base`, `step` apart.
void blur_line(std::vector<float>& plane, std::vector<float>& line, std::size_t base, std::size_t step, int n,
               int r, float outside) {
  line.resize(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) line[static_cast<std::size_t>(i)] = plane[base + static_cast<std::size_t>(i) * step];
  // Reads come from the copy in `line`, because the loop below overwrites the plane while later
  // cells still need the old values.
  auto at = [&](int i) { return i < 0 || i >= n ? outside : line[static_cast<std::size_t>(i)]; };
  float sum = 0;
  for (int i = -r; i <= r; ++i) sum += at(i);
  const float norm = 1.0f / static_cast<float>(2 * r + 1);
  for (int i = 0; i < n; ++i) {
    plane[base + static_cast<std::size_t>(i) * step] = sum * norm;
    // Slides the window one cell instead of summing it again: with r = 1, going from cell 0 to
    // cell 1 adds cell 2 and drops cell -1.
    sum += at(i + r + 1) - at(i - r);
  }
}

}  // namespace

// Each pass reaches one radius further: blur 6 at quality 2 gives 2 * 3 + 1 = 7.
int glow_margin_x(const GlowParams& g) { return passes(g) * radius(g.blur_x) + 1; }
int glow_margin_y(const GlowParams& g) { return passes(g) * radius(g.blur_y) + 1; }

void box_blur(std::vector<float>& plane, int w, int h, int radius_x, int radius_y, float outside) {
  std::vector<float> line;
  const auto uw = static_cast<std::size_t>(w);
  if (radius_x > 0)
    for (int y = 0; y < h; ++y) blur_line(plane, line, static_cast<std::size_t>(y) * uw, 1, w, radius_x, outside);
  if (radius_y > 0)
    for (int x = 0; x < w; ++x) blur_line(plane, line, static_cast<std::size_t>(x), uw, h, radius_y, outside);
}

std::vector<std::uint32_t> glow_pixels(const std::vector<std::uint8_t>& coverage, int w, int h,
                                       const GlowParams& g) {
  const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  std::vector<float> plane(n);
  // An inner glow spreads the outside of the shape inwards.
  for (std::size_t i = 0; i < n; ++i) {
    const float a = static_cast<float>(coverage[i]) / 255.0f;
    plane[i] = g.inner ? 1 - a : a;
  }
  // An inner glow works on inverted coverage, so cells beyond the edge must count as 1 for the
  // glow to enter a shape that touches the edge.
  const float outside = g.inner ? 1.0f : 0.0f;
  for (int p = 0; p < passes(g); ++p) box_blur(plane, w, h, radius(g.blur_x), radius(g.blur_y), outside);

  std::vector<std::uint32_t> out(n);
  const float opacity = std::clamp(g.alpha, 0.0f, 1.0f);
  for (std::size_t i = 0; i < n; ++i) {
    // Strength is capped before opacity applies: 0.4 at strength 2 and alpha 0.5 gives 0.8, then
    // 0.4, stored as 102.
    float a = std::min(1.0f, plane[i] * std::max(g.strength, 0.0f)) * opacity;
    // Keeps the inner glow within the shape, fading along its soft edges.
    if (g.inner) a *= static_cast<float>(coverage[i]) / 255.0f;
    const auto a8 = static_cast<std::uint32_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f));
    out[i] = (a8 << 24) | (g.color & 0xFFFFFFu);
  }
  return out;
}

}  // namespace vm::sdl
