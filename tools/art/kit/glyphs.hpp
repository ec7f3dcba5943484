#pragma once
// The pictures a lock and its clue share: a clue draws exactly what the
// lock's dial shows on the frame the lock wants, so the player can match them.

#include <vector>

#include "art_json.hpp"

namespace vm::artgen {

using Shapes = std::vector<Json>;

// Die showing `pips` (1..6), a square of side `size` centred on (cx, cy).
Shapes die_face(int pips, float cx, float cy, float size);
// 1 circle, 2 triangle, 3 square.
Shapes shape_glyph(int kind, float cx, float cy, float size, const char* color);
// 1 up, 2 right, 3 down, 4 left.
Shapes arrow_glyph(int dir, float cx, float cy, float size, const char* color);
// A lamp, lit or dark, of radius r.
Shapes lamp(bool lit, float cx, float cy, float r);
// A lever in a slot: handle down (position 1) or up (position 2).
Shapes lever(bool up, float cx, float cy, float height);
Shapes moon_glyph(float cx, float cy, float r, const char* color);
Shapes sun_glyph(float cx, float cy, float r, const char* color);
// A digit engraved on a brass plate.
Shapes digit_plate(int digit, float cx, float cy, float size);

}  // namespace vm::artgen
