/*
 * Makes furniture parts and the movements that open them or bring items into view. Some functions
 * return plain shapes, while leaf_symbol and door_opens also store symbols in the Book, using the
 * name to avoid building one twice. The movement functions hand a start and an end state to
 * animate, with the frames the part stands on and the span in which it moves. Where a movement has
 * two stages, first_half and second_half split the span.
 */
#include "furniture.hpp"

#include <algorithm>

#include "item_kit.hpp"
#include "palette.hpp"
#include "zone_kit.hpp"

namespace vm::artgen {

// The shadow comes first so that the box covers it. The inner line sits 8 in from each side, so w
// and h need to be over 16.
Shapes box_front(float x, float y, float w, float h, const char* fill, const char* edge) {
  return {rect(x + 4, y + 6, w, h, {pal::shadow}), rect(x, y, w, h, {fill, edge, 3}),
          rect(x + 8, y + 8, w - 16, h - 16, {"", edge, 1.5f})};
}

Shapes opening(float x, float y, float w, float h) {
  return {rect(x, y, w, h, {pal::dark_hole, pal::deep, 2}), rect(x, y, w, h * 0.18f, {"#00000066"})};
}

Shapes wood_planks(float x, float y, float w, float h, int planks) {
  Shapes s = {rect(x, y, w, h, {pal::wood, pal::wood_dark, 3})};
  for (int i = 1; i < planks; ++i) {
    // Lines fall only between planks: 3 planks in a height of 90 put them at y + 30 and y + 60.
    // One plank or fewer draws none.
    const float py = y + h * fl(i) / fl(planks);
    s.push_back(line({{x, py}, {x + w, py}}, pal::wood_dark, 2));
  }
  return s;
}

std::string leaf_symbol(Book& book, const std::string& name, float w, float h, const char* fill,
                        const char* edge, bool keyhole) {
  // The name alone decides reuse: a second call with another size or colour gets the first leaf
  // back, so each variant needs its own name.
  if (book.has(name)) return name;
  Symbol s;
  s.add_all({rect(0, 0, w, h, {fill, edge, 3}), rect(10, 10, w - 20, h - 20, {"", edge, 1.5f})});
  if (keyhole) {
    s.add(ellipse(w - 24, h / 2 - 4, 7, 7, {pal::brass, pal::brass_dark, 1.5f}));
    s.add(polygon({{w - 27, h / 2 - 2}, {w - 21, h / 2 - 2}, {w - 19, h / 2 + 12}, {w - 29, h / 2 + 12}},
                  {pal::dark_hole}));
  }
  book.add(name, s);
  return name;
}

// Both halves contain the middle frame: 10..20 splits into 10..15 and 15..20, so the second stage
// starts on the frame where the first ends.
Span first_half(Span s) { return {s.first, s.first + (s.last - s.first) / 2}; }
Span second_half(Span s) { return {s.first + (s.last - s.first) / 2, s.last}; }

Json item_moves_in(int item, float x, float y, Span anim, float scale) {
  const Span in = first_half(anim);
  // It starts above right of its place but inside the close-up's frame
  // (x 12..668, y 54..428), turned, so its corners reach out further.
  const float reach = 30 * scale * 1.35f + 4;
  return animate(icon_symbol(item), "", anim.first, anim.last, in,
                 {.x = std::min(x + 110, 668 - reach), .y = std::max(y - 60, 54 + reach), .sx = scale, .sy = scale,
                  .rot = -20, .alpha = 0.4f},
                 {.x = x, .y = y, .rot = 0, .alpha = 1});
}

Json item_appears(int item, float x, float y, Span anim, float scale) {
  return animate(pickup_symbol(item), "", anim.first, anim.last, second_half(anim),
                 {.x = x, .y = y, .sx = scale, .sy = scale, .alpha = 0}, {.alpha = 1});
}

// Narrows the leaf to 8 percent of its width, leaving a sliver: a leaf 100 wide ends 8 wide.
// Leaves are drawn from x = 0, so that side acts as the hinge.
Json swing_open(const std::string& leaf, float x, float y, int first, int last, Span anim) {
  return animate(leaf, "", first, last, anim, {.x = x, .y = y}, {.sx = 0.08f});
}

std::vector<Json> door_opens(Book& book, const std::string& front, float x, float y, float w, float h,
                             const char* fill, const char* edge, int first, int last, Span anim) {
  const std::string inside = front + "Inside";
  if (!book.has(inside)) {
    // Seen at an angle: the free edge comes nearer, so it stands taller.
    const float out = w * 0.35f, grow = h * 0.07f;
    Symbol s;
    s.add_all({polygon({{0, 0}, {-out, -grow}, {-out, h + grow}, {0, h}}, {fill, edge, 3}),
               polygon({{-out * 0.15f, h * 0.06f}, {-out * 0.85f, h * 0.02f}, {-out * 0.85f, h * 0.98f},
                        {-out * 0.15f, h * 0.94f}},
                       {"", edge, 1.5f})});
    book.add(inside, s);
  }
  // The front narrows to a sliver, then the inside widens from one. Both stand on the shared
  // middle frame at scale 0.02, so the doorway has no frame without a door.
  const Span turn = first_half(anim), swing = second_half(anim);
  return {animate(front, "", first, turn.last, turn, {.x = x, .y = y}, {.sx = 0.02f}),
          animate(inside, "", swing.first, last, swing, {.x = x, .y = y, .sx = 0.02f}, {.sx = 1})};
}

Json lift_lid(const std::string& leaf, float x, float y, int first, int last, Span anim, float dy) {
  return animate(leaf, "", first, last, anim, {.x = x, .y = y}, {.y = y - dy, .sy = 0.35f});
}

Json slide_away(const std::string& leaf, float x, float y, int first, int last, Span anim, float dx, float dy) {
  return animate(leaf, "", first, last, anim, {.x = x, .y = y, .alpha = 1}, {.x = x + dx, .y = y + dy, .alpha = 0.25f});
}

Json fade_in(const std::string& symbol, float x, float y, int first, int last, Span anim) {
  return animate(symbol, "", first, last, anim, {.x = x, .y = y, .alpha = 0}, {.alpha = 1});
}

// Takes no last frame, unlike fade_in: the symbol's range ends with the fade.
Json fade_out(const std::string& symbol, float x, float y, int first, Span anim) {
  return animate(symbol, "", first, anim.last, anim, {.x = x, .y = y, .alpha = 1}, {.alpha = 0});
}

}  // namespace vm::artgen
