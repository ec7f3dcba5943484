/*
 * Turns a value or state, such as a pip count, a direction or lit against dark, into a list of
 * shapes placed around a centre the caller gives. Nothing is named or put in a book here, so the
 * caller decides which symbol holds the shapes. Order in each list matters: later shapes lie over
 * earlier ones.
 */
#include "glyphs.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "palette.hpp"

namespace vm::artgen {
namespace {

// Pip places on a 3 x 3 grid (column, row from 0), per face.
const std::vector<std::pair<int, int>> kPips[6] = {
    {{1, 1}},
    {{0, 0}, {2, 2}},
    {{0, 0}, {1, 1}, {2, 2}},
    {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
    {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
    {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}},
};

}  // namespace

Shapes die_face(int pips, float cx, float cy, float size) {
  // Sizes follow from `size`: at 100 the pip centres lie 29 from the middle and the pips have
  // radius 8.5, so the outermost reach 37.5 of the 50 to the edge.
  const float h = size / 2;
  Shapes s = {round_rect(cx - h, cy - h, size, size, size * 0.16f, {pal::parchment, pal::ink, 2})};
  const float step = size * 0.29f, r = size * 0.085f;
  // The face is looked up without a range check, so `pips` must be 1 to 6.
  for (const auto& [col, row] : kPips[pips - 1])
    s.push_back(ellipse(cx + fl(col - 1) * step, cy + fl(row - 1) * step, r, r, {pal::ink}));
  return s;
}

Shapes shape_glyph(int kind, float cx, float cy, float size, const char* color) {
  const float h = size / 2;
  const Paint p{color, pal::ink, 2};
  if (kind == 1) return {ellipse(cx, cy, h, h, p)};
  if (kind == 2) return {polygon({{cx, cy - h}, {cx + h, cy + h * 0.8f}, {cx - h, cy + h * 0.8f}}, p)};
  // Any kind other than 1 and 2 ends here as a square.
  return {rect(cx - h * 0.85f, cy - h * 0.85f, size * 0.85f, size * 0.85f, p)};
}

Shapes arrow_glyph(int dir, float cx, float cy, float size, const char* color) {
  const float h = size / 2, w = size * 0.18f;
  // Drawn pointing up, then turned by a quarter per direction step.
  std::vector<Pt> up = {{0, -h}, {h * 0.7f, -h * 0.1f}, {w, -h * 0.1f}, {w, h},
                        {-w, h}, {-w, -h * 0.1f}, {-h * 0.7f, -h * 0.1f}};
  std::vector<Pt> pts;
  for (const Pt& p : up) {
    Pt q = p;
    // With y growing downwards, (x, y) to (-y, x) is a clockwise quarter turn: the tip (0, -h)
    // goes to (h, 0) for dir 2, (0, h) for 3 and (-h, 0) for 4.
    for (int i = 1; i < dir; ++i) q = {-q.y, q.x};
    pts.push_back({cx + q.x, cy + q.y});
  }
  return {polygon(pts, {color, pal::ink, 2})};
}

Shapes lamp(bool lit, float cx, float cy, float r) {
  if (lit)
    return {ellipse(cx, cy, r * 1.35f, r * 1.35f, {"#e9c46a44"}),
            ellipse(cx, cy, r, r, {pal::amber, pal::brass_dark, 2}),
            ellipse(cx - r * 0.3f, cy - r * 0.3f, r * 0.3f, r * 0.25f, {"#fff3c4"})};
  return {ellipse(cx, cy, r, r, {pal::iron, pal::deep, 2}), ellipse(cx, cy, r * 0.55f, r * 0.55f, {"#2a363d"})};
}

Shapes lever(bool up, float cx, float cy, float height) {
  const float h = height / 2, knob_y = up ? cy - h * 0.75f : cy + h * 0.75f;
  return {round_rect(cx - 9, cy - h, 18, height, 9, {pal::deep, pal::steel, 2}),
          line({{cx, cy}, {cx, knob_y}}, pal::silver, 6),
          ellipse(cx, cy, 7, 7, {pal::steel}),
          ellipse(cx, knob_y, 12, 12, {up ? pal::amber : "#c2543f", pal::ink, 2})};
}

Shapes moon_glyph(float cx, float cy, float r, const char* color) {
  // A crescent: the disc less a disc of 0.8 r shifted 0.55 r right. Both
  // rims run from one meeting point of the circles to the other.
  const float d = 0.55f * r, rr = 0.8f * r;
  // The circles meet at (mx, my) and (mx, -my) from the centre, here about (0.60 r, 0.80 r). The
  // division by 2d needs r above 0.
  const float mx = (r * r - rr * rr + d * d) / (2 * d), my = std::sqrt(r * r - mx * mx);
  const float outer = std::atan2(my, mx), inner = std::atan2(my, mx - d);
  const float two_pi = 6.2831853f;
  std::vector<Pt> pts;
  for (int i = 0; i <= 24; ++i) {
    // The outer rim goes the long way round, from about 53 to 307 degrees, passing the left side.
    const float a = outer + (two_pi - 2 * outer) * fl(i) / 24;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  // The inner rim runs back the other way so the outline closes without crossing itself. Steps 0
  // and 24 are left out because they are the meeting points the outer rim already holds.
  for (int i = 1; i < 24; ++i) {
    const float a = (two_pi - inner) - (two_pi - 2 * inner) * fl(i) / 24;
    pts.push_back({cx + d + rr * std::cos(a), cy + rr * std::sin(a)});
  }
  return {polygon(pts, {color, pal::ink, 2})};
}

Shapes sun_glyph(float cx, float cy, float r, const char* color) {
  Shapes s = {polygon(star_points(cx, cy, r * 1.45f, r * 0.95f, 8), {color, pal::ink, 1.5f})};
  // The disc comes after the star so that it covers the star's middle.
  s.push_back(ellipse(cx, cy, r * 0.85f, r * 0.85f, {color, pal::ink, 2}));
  return s;
}

Shapes digit_plate(int digit, float cx, float cy, float size) {
  const float h = size / 2;
  return {round_rect(cx - h * 0.8f, cy - h, size * 0.8f, size, 8, {pal::brass, pal::brass_dark, 2}),
          round_rect(cx - h * 0.6f, cy - h * 0.8f, size * 0.6f, size * 0.8f, 5, {pal::ink}),
          text(std::to_string(digit), cx - h * 0.6f, cy - h * 0.8f, size * 0.6f, size * 0.8f,
               {size * 0.55f, pal::amber, "center", true})};
}

}  // namespace vm::artgen
