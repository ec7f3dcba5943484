// The glow picture worked out from a clip's coverage.

#include <gtest/gtest.h>

#include "platform/glow.hpp"

namespace vm::sdl {
namespace {

// Runs the glow and blur functions on small planes whose results can be worked out by hand. The
// glow tests share one square covering columns and rows 20 to 39 and read alpha along row 30, so a
// column number gives the distance from the left edge directly.
constexpr int kSide = 60;

// A 20 x 20 opaque square in the middle of a 60 x 60 plane.
std::vector<std::uint8_t> square() {
  std::vector<std::uint8_t> c(kSide * kSide, 0);
  for (int y = 20; y < 40; ++y)
    for (int x = 20; x < 40; ++x) c[y * kSide + x] = 255;
  return c;
}

int alpha_at(const std::vector<std::uint32_t>& px, int x, int y) { return static_cast<int>(px[y * kSide + x] >> 24); }

TEST(Glow, OuterGlowSpreadsAroundTheShapeAndFades) {
  GlowParams g;
  g.color = 0x00FF00;
  g.blur_x = g.blur_y = 8;
  g.strength = 2;
  g.quality = 2;
  const auto px = glow_pixels(square(), kSide, kSide, g);
  // The corner is far outside the square and must still hold the full colour: colour is not
  // multiplied by alpha.
  EXPECT_EQ(px[0] & 0xFFFFFF, 0x00FF00u);
  EXPECT_GT(alpha_at(px, 18, 30), 100);                    // just outside the edge
  EXPECT_GT(alpha_at(px, 18, 30), alpha_at(px, 13, 30));  // weaker further out
  EXPECT_EQ(alpha_at(px, 5, 30), 0);                       // beyond the blur's reach
  EXPECT_EQ(alpha_at(px, 30, 30), 255);                    // full under the shape
  // Column 13 is 7 pixels from the square's edge at 20, so the margin must be at least 7.
  EXPECT_GE(glow_margin_x(g), 20 - 13);
}

TEST(Glow, StrengthAndOpacityScaleTheGlow) {
  GlowParams weak;
  weak.blur_x = weak.blur_y = 8;
  weak.strength = 1;
  GlowParams strong = weak;
  strong.strength = 6;
  GlowParams faint = strong;
  faint.alpha = 0.5f;
  const auto w = glow_pixels(square(), kSide, kSide, weak);
  const auto s = glow_pixels(square(), kSide, kSide, strong);
  const auto f = glow_pixels(square(), kSide, kSide, faint);
  EXPECT_GT(alpha_at(s, 18, 30), alpha_at(w, 18, 30));
  EXPECT_EQ(alpha_at(s, 30, 30), 255);  // clamped, never wraps
  // Half of the clamped 255 is 127.5, so rounding either way passes.
  EXPECT_NEAR(alpha_at(f, 30, 30), 128, 1);
}

TEST(Glow, InnerGlowLiesInsideNearTheEdge) {
  GlowParams g;
  g.blur_x = g.blur_y = 6;
  g.strength = 2;
  g.inner = true;
  const auto px = glow_pixels(square(), kSide, kSide, g);
  EXPECT_EQ(alpha_at(px, 18, 30), 0);
  EXPECT_GT(alpha_at(px, 20, 30), 100);
  EXPECT_GT(alpha_at(px, 21, 30), alpha_at(px, 29, 30));
}

TEST(Glow, BoxBlurKeepsTheTotalAwayFromEdges) {
  std::vector<float> plane(kSide * kSide, 0.0f);
  plane[30 * kSide + 30] = 1;
  // Half-widths 2 and 3 give a window of 5 x 7 = 35 cells, so the single point spreads as 1/35
  // each. Column 32 is the last one reached; column 33 must be exactly zero, with no rounding
  // residue.
  box_blur(plane, kSide, kSide, 2, 3, 0);
  float sum = 0;
  for (float v : plane) sum += v;
  EXPECT_NEAR(sum, 1.0f, 1e-4f);
  EXPECT_NEAR(plane[30 * kSide + 32], 1.0f / 35, 1e-5f);
  EXPECT_EQ(plane[30 * kSide + 33], 0.0f);
}

}  // namespace
}  // namespace vm::sdl
