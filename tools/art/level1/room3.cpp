// Room 3, the gallery: the dark alcove (15, the clue of the drawer lock), the
// stopped clock (16), the worn plaque (17, the clue of the dice lock), the
// rusted cabinet (18), the coin box (19) and the moon-and-sun panel (20).

#include <cmath>

#include "furniture.hpp"
#include "levels/level1/level1_tables.hpp"
#include "glyphs.hpp"
#include "items.hpp"
#include "palette.hpp"
#include "puzzles.hpp"
#include "room_parts.hpp"
#include "rooms.hpp"
#include "zone_kit.hpp"

namespace vm::artgen {
namespace {

// ---------------------------------------------------------------- 15 alcove

std::vector<Pt> pointed_arch(float x, float y, float w, float h) {
  // Five points run up the left side, over the tip and down the right. The shoulders sit half a
  // width below the tip, so h must be at least w / 2 or they would fall below the foot. For (216,
  // 110, 248, 300) the shoulders are at y = 234 and the tip is at (340, 110).
  return {{x, y + h}, {x, y + w * 0.5f}, {x + w * 0.5f, y}, {x + w, y + w * 0.5f}, {x + w, y + h}};
}

void zone15(Book& b) {
  // Frame 1 of the room picture is the untouched state and frame 2 the finished one. Shapes given
  // no frame belong to both, so the finished state only adds the glow, the candle and its flame.
  Symbol pic = two_state_picture();
  pic.add_all({polygon(pointed_arch(70, 90, 100, 170), {pal::stone, pal::stone_dark, 3}),
           polygon(pointed_arch(84, 110, 72, 140), {pal::dark_hole}), ellipse(120, 244, 18, 5, {pal::brass})});
  pic.add_on(2, 2, {ellipse(120, 200, 34, 40, {"#e9c46a33"}), place(icon_symbol(2), "", 120, 226, 0.45f),
                    ellipse(120, 216, 2.5f, 4.5f, {pal::flame})});
  b.add(picture_symbol(15), pic);

  Symbol in = kUse.symbol();
  // The view follows one timeline: frame 1 waits, the span a2 plays the change, and the last frame
  // holds the result. The first half of a2 brings the item in and the second half shows its
  // effect.
  const Span anim = kUse["a2"];
  const int last = kUse.frames();
  in.add_all({polygon(pointed_arch(180, 70, 320, 340), {pal::stone, pal::stone_dark, 4}),
          polygon(pointed_arch(216, 110, 248, 300), {"#4a4036"})});
  // The carved shapes are read from the puzzle's own table, so the clue cannot drift from the
  // answer. A table with fewer than three entries makes at() throw while the art is being built.
  const std::vector<int>& shapes = levels::level1::puzzle_tables().Z10_FIN_ARR;
  for (int k = 1; k <= 3; ++k)
    in.add(shape_glyph(shapes.at(static_cast<std::size_t>(k - 1)), 260 + 80 * fl(k - 1), 262, 54, "#c9bfa6"));
  // The darkness is drawn from the origin and placed at (216, 110), so its 248 by 300 arch must
  // stay equal to the recess above or an edge would show. It is added after the shapes to hide
  // them, and ends with anim.last, leaving the last frame clear.
  in.add(animate(shape_symbol(b, "L1Dark", {polygon(pointed_arch(0, 0, 248, 300), {"#06090c"})}), "", 1, anim.last,
                 second_half(anim), {.x = 216, .y = 110, .alpha = 1}, {.alpha = 0}));
  in.add(fade_in(shape_symbol(b, "L1CandleGlow", {ellipse(0, 0, 110, 90, {"#e9c46a2e"})}), 340, 300, anim.first, last, second_half(anim)));
  in.add(ellipse(340, 380, 50, 12, {pal::brass, pal::brass_dark, 2}));
  in.add(drop_area(b, 216, 110, 248, 300));
  // The candle shrinks from 1.8 and turns opaque on its way to the holder at (340, 334), arriving
  // as the first half ends. The last key keeps it there for the finished frame.
  in.add(keyed(icon_symbol(2), "", {{.frame = anim.first, .x = 430, .y = 250, .sx = 1.8f, .sy = 1.8f, .alpha = 0.5f, .tween = true},
                                    {.frame = first_half(anim).last, .x = 340, .y = 334, .alpha = 1},
                                    {.frame = last}}));
  // The candle comes unlit and catches light once it stands in the holder.
  const std::string flame = shape_symbol(b, "L1CandleFlame", {ellipse(0, 0, 9, 16, {pal::flame}), ellipse(0, 4, 4.5f, 9, {"#fff3c4"})});
  // The flame shares its span with the glow and the fading darkness, so the three changes run
  // together. Its y of 298 puts it above the candle, which rests at 334.
  in.add(fade_in(flame, 340, 298, anim.first, last, second_half(anim)));
  in.add(on_frame(hint_line(b, "Too dark to see. There is an empty candle holder."), 1));
  in.add(on_frame(hint_line(b, "Three shapes are carved into the stone."), last));
  b.add(inner_symbol(15), in);
  add_zoom_shot(b, 15, "Alcove");
}

// ---------------------------------------------------------------- 16 clock

Shapes clock_face(float cx, float cy, float r) {
  Shapes s = {ellipse(cx, cy, r, r, {pal::parchment, pal::brass_dark, 3})};
  // Mark 0 is at the top: the sine gives x and the cosine is subtracted because y grows downwards.
  // With r = 56 the marks lie 44.8 from the centre, so mark 0 of the face at (340, 126) is at y =
  // 81.2 and mark 3 is straight to the right.
  for (int h = 0; h < 12; ++h) {
    const float a = fl(h) * 3.14159265f / 6;
    s.push_back(ellipse(cx + r * 0.8f * std::sin(a), cy - r * 0.8f * std::cos(a), r * 0.05f, r * 0.05f, {pal::ink}));
  }
  return s;
}

void zone16(Book& b) {
  Symbol pic = two_state_picture();
  pic.add_all({rect(200, 100, 70, 262, {pal::wood, pal::wood_dark, 3}), rect(208, 200, 54, 100, {pal::dark_hole})});
  pic.add(clock_face(235, 140, 26));
  pic.add(on_frame(rect(214, 310, 42, 44, {pal::wood_light, pal::wood_dark, 2}), 1));
  // The hole has the same bounds as the door of frame 1, so it replaces the door exactly and item
  // 11 shows inside.
  pic.add_on(2, 2, {rect(214, 310, 42, 44, {pal::dark_hole}), room_item(11, 235, 332, 0.45f)});
  b.add(picture_symbol(16), pic);

  Symbol in = kUse.symbol();
  const Span anim = kUse["a2"];
  const int last = kUse.frames();
  in.add_all({rect(230, 62, 220, 332, {pal::wood, pal::wood_dark, 4}), rect(250, 190, 180, 100, {pal::dark_hole})});
  in.add(drop_area(b, 250, 190, 180, 100));
  in.add(clock_face(340, 126, 56));
  // The opening, the item and the pickup go in before the door leaf, which hides them until it
  // swings. The leaf is 140 by 80 at (270, 304) like the opening, and the item's (340, 344) is the
  // middle of both.
  in.add(opening(270, 304, 140, 80));
  in.add(item_appears(11, 340, 344, anim, 1.1f));
  // The pickup exists only on the last frame, so the item cannot be taken while the door is still
  // moving. It repeats the position and scale of item_appears so that the item does not jump.
  in.add(on_frame(pickup(11, 340, 344, 1.1f), last));
  in.add(swing_open(leaf_symbol(b, "L1Z16Door", 140, 80, pal::wood_light, pal::wood_dark, false), 270, 304, 1, last, second_half(anim)));
  in.add(place(shape_symbol(b, "L1ClockGear", {polygon(gear_points(0, 0, 34, 26, 12), {pal::brass, pal::brass_dark, 2}),
                                                ellipse(0, 0, 6, 6, {pal::ink})}),
               "", 296, 240));
  in.add(ellipse(384, 240, 5, 5, {pal::silver}));
  const std::string hand = shape_symbol(b, "L1ClockHand", {line({{0, 0}, {0, -46}}, pal::ink, 4)});
  // The hand is drawn upwards from (0, 0), which makes its foot the pivot, and is placed on the
  // centre of the face at (340, 126). It turns in the second half, once the wheel is in.
  in.add(animate(hand, "", 1, last, second_half(anim), {.x = 340, .y = 126, .rot = 0}, {.rot = 150}));
  // The wheel travels to the silver pin at (384, 240), inside the drop area. The fixed copy on the
  // last frame uses the same point, so the two must be changed together.
  in.add(item_moves_in(9, 384, 240, first_half(anim), 1.0f));
  in.add(on_frame(place(icon_symbol(9), "", 384, 240), last));
  in.add(on_frame(hint_line(b, "Stopped. One wheel of the works is missing."), 1));
  b.add(inner_symbol(16), in);
  add_zoom_shot(b, 16, "Long-case clock");
}

// ---------------------------------------------------------------- 17 plaque

Shapes dice_clue() {
  Shapes s = {text("THE DICE OF HARROW", 170, 130, 340, 30, {18, pal::ink, "center", true})};
  const std::vector<int>& faces = levels::level1::puzzle_tables().Z2_FIN_ARR;
  // The dice stand 110 apart from x = 230, so three give 230, 340 and 450. A fourth would be at
  // 560, beyond the plaque's right edge at 530. An empty table leaves just the title.
  for (std::size_t i = 0; i < faces.size(); ++i)
    for (auto& j : die_face(faces[i], 230 + 110 * fl(static_cast<int>(i)), 230, 84)) s.push_back(std::move(j));
  return s;
}

Shapes worn_scratches() {
  Shapes s;
  // The uneven look comes from fixed remainders, not random numbers, so each build draws the same
  // scratches. Starts run from x = 190 to 241, and the longest reach is x = 500, inside the inner
  // border that ends at 514.
  for (int i = 0; i < 7; ++i) {
    const float y = 150 + 26 * fl(i), x = 190 + fl((i * 37) % 60);
    s.push_back(line({{x, y}, {x + 220 + fl((i * 53) % 70), y + fl(i % 3) - 1}}, "#a8863a", 2));
  }
  return s;
}

void zone17(Book& b) {
  Symbol pic = two_state_picture();
  pic.add_all({rect(300, 80, 120, 80, {pal::brass, pal::brass_dark, 3}), rect(310, 90, 100, 60, {"", pal::brass_dark, 1.5f})});
  pic.add(on_frame(place(icon_symbol(13), "", 392, 140, 0.5f), 2));
  b.add(picture_symbol(17), pic);

  Symbol in = kUse.symbol();
  const Span anim = kUse["a2"];
  const int last = kUse.frames();
  in.add_all({rect(150, 100, 380, 260, {pal::brass, pal::brass_dark, 4}), rect(166, 116, 348, 228, {"", pal::brass_dark, 2})});
  in.add(drop_area(b, 150, 100, 380, 260));
  // The scratches last until anim.last while the clue fades in over them, so the last frame shows
  // the engraving alone.
  in.add_on(1, anim.last, worn_scratches());
  // dice_clue() already uses the coordinates of the view, hence the placement at (0, 0).
  in.add(fade_in(shape_symbol(b, "L1DiceClue", dice_clue()), 0, 0, anim.first, last, second_half(anim)));
  // The lens comes to rest at (500, 330), low on the right, so that it stays off the row of dice
  // at y = 230.
  in.add(keyed(icon_symbol(13), "", {{.frame = anim.first, .x = 560, .y = 130, .sx = 2, .sy = 2, .alpha = 0.5f, .tween = true},
                                     {.frame = first_half(anim).last, .x = 500, .y = 330, .alpha = 1},
                                     {.frame = last}}));
  in.add(on_frame(hint_line(b, "The engraving is worn too fine to read."), 1));
  in.add(on_frame(hint_line(b, "Through the glass the engraving is clear."), last));
  b.add(inner_symbol(17), in);
  add_zoom_shot(b, 17, "Brass plaque");
}

}  // namespace

// add_room3() calls this first, before it adds zones 18 to 20 and the room clip.
void add_room3_part1(Book& b) {
  zone15(b);
  zone16(b);
  zone17(b);
}

}  // namespace vm::artgen
