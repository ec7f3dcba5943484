// Room 4, the attic: the painting of two weathervanes (21, the clue of the
// safe), the lever box (22), the old trunk (23), the dry plant (24), and the
// room clip; the letter-tile box (25) is in room4_tiles.cpp.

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

// ---------------------------------------------------------------- 21 painting

// Two weathervanes on a moorland sky, pointing as the safe's arrow dials must
// (left, then right), drawn as the dials draw their arrows.
Shapes vanes(float x, float y, float w, float h) {
  // Line widths and arrow sizes scale with the width alone, 340 being scale 1. At w = 348 the
  // arrows are about 92 in size; changing h moves things but does not resize them.
  const float s = w / 340;
  Shapes out = {rect(x, y, w, h, {"#3a5a6e"}), polygon({{x, y + h}, {x, y + h * 0.7f}, {x + w * 0.4f, y + h * 0.6f},
                                                        {x + w, y + h * 0.72f}, {x + w, y + h}}, {pal::moss_dark})};
  for (int k = 0; k < 2; ++k) {
    // The poles stand at 0.3 and 0.7 of the width, for x = 166 and w = 348 at about 270 and 410.
    const float cx = x + w * (0.3f + 0.4f * fl(k));
    out.push_back(line({{cx, y + h * 0.35f}, {cx, y + h * 0.9f}}, pal::ink, 4 * s));
    // The direction comes from the table of the puzzle, so the painting follows a changed answer
    // by itself. at() throws if the table has fewer than two entries.
    const int dir = levels::level1::puzzle_tables().Z13_FIN_ARR.at(static_cast<std::size_t>(k));
    for (auto& j : arrow_glyph(dir, cx, y + h * 0.32f, 90 * s, pal::amber)) out.push_back(std::move(j));
  }
  return out;
}

// This zone is only looked at. Unlike zones 22 to 24 it adds no picture symbol with two states,
// and passes its single room picture straight to add_zoom_shot().
void zone21(Book& b) {
  // Too small in the room to make out; the close-up shows the vanes.
  Shapes closed = {rect(76, 76, 168, 118, {pal::brass, pal::brass_dark, 3}), rect(84, 84, 152, 102, {"#3a5a6e"}),
                   polygon({{84, 186}, {84, 155}, {145, 145}, {236, 158}, {236, 186}}, {pal::moss_dark}),
                   line({{130, 120}, {130, 170}}, pal::ink, 2), line({{190, 120}, {190, 170}}, pal::ink, 2)};
  Symbol in;
  // With nothing to change, one frame is enough: it carries the label a1 and stops there.
  in.label("a1", 1).stop(1);
  in.add(rect(150, 70, 380, 300, {pal::brass, pal::brass_dark, 5}));
  // The canvas is the brass frame inset by 16 on each side: 150 + 16 = 166, and 380 - 32 = 348.
  in.add(vanes(166, 86, 348, 268));
  in.add_all({rect(270, 376, 140, 26, {pal::brass, pal::brass_dark, 2}), text("The Two Winds", 270, 376, 140, 26, {14, pal::ink, "center", true})});
  b.add(inner_symbol(21), in);
  add_zoom_shot(b, 21, "Painting", std::move(closed));
}

// ---------------------------------------------------------------- 22 lever box

Shapes lever_row(float x0, float y, bool solved) {
  Shapes s;
  // Unsolved, the test stops at the flag and leaves each lever down without reading the table.
  // Solved, a lever is up where its entry is 2. The steps of 60 put the levers at 250, 310, 370
  // and 430 when x0 is 250.
  for (int k = 0; k < 4; ++k)
    for (auto& j : lever(solved && levels::level1::puzzle_tables().Z22_FIN_ARR.at(static_cast<std::size_t>(k)) == 2,
                         x0 + 60 * fl(k), y, 100))
      s.push_back(std::move(j));
  return s;
}

void zone22(Book& b) {
  Symbol pic = two_state_picture();
  pic.add(box_front(290, 100, 100, 70, pal::iron, pal::deep));
  pic.add_on(1, 1, {rect(286, 92, 108, 12, {pal::steel, pal::deep, 2})});
  pic.add_on(2, 2, {rect(294, 100, 92, 10, {pal::dark_hole}), rect(290, 80, 100, 8, {pal::steel}), room_item(19, 340, 100, 0.4f)});
  b.add(picture_symbol(22), pic);

  Symbol in = kLock.symbol();
  const Span open = kLock["a3"];
  const int last = kLock.frames();
  // The opening spans y = 110 to 160 and goes in first: the box covers it from 150 down, and the
  // lid, added later, covers the rest until it rises.
  in.add(opening(196, 110, 288, 50));
  in.add(box_front(190, 150, 300, 250, pal::iron, pal::deep));
  // The row is drawn down on frame 1 and solved from the first opening frame on. Frame 2 has no
  // row, because the close-up shows the levers as dials there.
  in.add_on(1, 1, lever_row(250, 270, false));
  in.add_on(open.first, last, lever_row(250, 270, true));
  // The lid is 300 wide like the box and reaches y = 154, overlapping the box top by 4 so that no
  // gap shows while it is closed. It rises by 40 in the second half of the opening.
  in.add(lift_lid(leaf_symbol(b, "L1Z22Lid", 300, 44, pal::steel, pal::deep, false), 190, 110, 1, last, second_half(open), 40));
  in.add(item_appears(19, 340, 120, open, 1.2f));
  in.add(on_frame(pickup(19, 340, 120, 1.2f), last));
  in.add(on_frame(closer_spot(b, 214, 206, 252, 128), 1));
  in.add(on_frame(hint_line(b, "Four levers, all down."), 1));
  in.add_on(2, 2, subzoom_frame("Four levers"));
  // The dials are numbered from 1 where lever_row() counts from 0, so dial k stands for entry k -
  // 1 of the table. They are spaced wider than the distant row, at x = 220, 300, 380 and 460,
  // still centred on 340.
  for (int k = 1; k <= 4; ++k) in.add(on_frame(dial("L1DialLever", k, 220 + 80 * fl(k - 1), 240), 2));
  in.add(on_frame(hint_line(b, "Press a lever to move it.", 336), 2));
  b.add(inner_symbol(22), in);
  add_zoom_shot(b, 22, "Lever box");
}

// ---------------------------------------------------------------- 23 trunk

void zone23(Book& b) {
  Symbol pic = two_state_picture();
  pic.add(box_front(60, 330, 140, 80, pal::wood, pal::wood_dark));
  pic.add_all({rect(60, 350, 140, 8, {pal::brass}), rect(124, 334, 12, 14, {pal::amber})});
  pic.add(on_frame(rect(56, 314, 148, 20, {pal::wood_light, pal::wood_dark, 2}), 1));
  pic.add_on(2, 2, {rect(64, 320, 132, 12, {pal::dark_hole}), rect(60, 296, 140, 10, {pal::wood_light}), room_item(20, 130, 318, 0.45f)});
  b.add(picture_symbol(23), pic);

  Symbol in = kUse.symbol();
  const Span anim = kUse["a2"];
  const int last = kUse.frames();
  // The opening ends at y = 210 and the chest begins at 200, so the chest must be added after it
  // to hide the lower edge.
  in.add(opening(176, 160, 328, 50));
  in.add(box_front(170, 200, 340, 190, pal::wood, pal::wood_dark));
  in.add_all({rect(170, 250, 340, 12, {pal::brass}), rect(170, 330, 340, 12, {pal::brass})});
  // The lid is 360 wide over a chest of 340 and overhangs it by 10 at each end. It waits for the
  // second half, by which time the latch has finished turning.
  in.add(lift_lid(leaf_symbol(b, "L1Z23Lid", 360, 56, pal::wood_light, pal::wood_dark, false), 160, 150, 1, last, second_half(anim), 60));
  // The latch flips up, then goes with the lid.
  in.add(keyed(shape_symbol(b, "L1Latch", {rect(-14, 0, 28, 44, {pal::amber, pal::brass_dark, 2})}), "",
               {{.frame = 1, .x = 340, .y = 196}, {.frame = anim.first, .tween = true},
                {.frame = first_half(anim).last, .rot = 150, .tween = true}, {.frame = anim.last, .y = 150, .alpha = 0}}));
  // Item 20 stands at y = 176, within the opening that spans 160 to 210, and is added after the
  // lid and latch.
  in.add(item_appears(20, 340, 176, anim));
  in.add(on_frame(pickup(20, 340, 176), last));
  // The trunk needs no item, so it has a click spot in place of a drop area. The spot runs from
  // (310, 190) to (370, 246), around the latch at 326 to 354 by 196 to 240, and is gone once the
  // opening starts.
  in.add(on_frame(click_spot(b, 310, 190, 60, 56), 1));
  in.add(on_frame(hint_line(b, "An old trunk. Its latch hangs loose."), 1));
  b.add(inner_symbol(23), in);
  add_zoom_shot(b, 23, "Old trunk");
}

// ---------------------------------------------------------------- 24 plant

Shapes plant(bool bloom, float cx, float base, float s) {
  // cx and base mark the foot of the stem and s scales the whole plant, so both states grow from
  // the same point. The dry stem climbs to 70 and then droops to 40 above the foot.
  if (!bloom)
    return {line({{cx, base}, {cx + 6 * s, base - 60 * s}, {cx + 40 * s, base - 70 * s}, {cx + 60 * s, base - 40 * s}}, "#7a6a3a", 5 * s),
            ellipse(cx + 60 * s, base - 34 * s, 10 * s, 6 * s, {"#8a7a4a"}), ellipse(cx - 16 * s, base - 20 * s, 12 * s, 6 * s, {"#8a7a4a"})};
  Shapes out = {line({{cx, base}, {cx, base - 150 * s}}, pal::moss_dark, 6 * s)};
  // Leaves alternate, right for even i and left for odd. At scale 1 they sit 30, 60, 90 and 120
  // above the base, below the flower centred at 164.
  for (int i = 0; i < 4; ++i) {
    const float y = base - 30 * s - 30 * s * fl(i), d = i % 2 == 0 ? 1.0f : -1.0f;
    out.push_back(ellipse(cx + d * 28 * s, y, 26 * s, 10 * s, {pal::moss, pal::moss_dark, 2}));
  }
  out.push_back(polygon(star_points(cx, base - 164 * s, 30 * s, 14 * s, 6), {pal::ember, "#b5523b", 2}));
  out.push_back(ellipse(cx, base - 164 * s, 10 * s, 10 * s, {pal::amber}));
  return out;
}

// top is the upper edge of the tapering body, not of the rim: the rim begins 10 higher and
// overlaps the body by 6 at scale 1.
Shapes pot(float cx, float top, float s) {
  return {polygon({{cx - 60 * s, top}, {cx + 60 * s, top}, {cx + 44 * s, top + 90 * s}, {cx - 44 * s, top + 90 * s}}, {"#b5623b", "#6e3a22", 3}),
          rect(cx - 66 * s, top - 10 * s, 132 * s, 16 * s, {"#c57048", "#6e3a22", 2})};
}

void zone24(Book& b) {
  Symbol pic = two_state_picture();
  pic.add(pot(455, 318, 0.4f));
  pic.add_on(1, 1, plant(false, 455, 312, 0.45f));
  pic.add_on(2, 2, plant(true, 455, 312, 0.45f));
  pic.add(on_frame(room_item(13, 480, 262, 0.4f), 2));
  b.add(picture_symbol(24), pic);

  Symbol in = kUse.symbol();
  const Span anim = kUse["a2"];
  const int last = kUse.frames();
  in.add(drop_area(b, 220, 90, 240, 320));
  // The dry plant fades out over the same half in which the bloom fades in, so one turns into the
  // other. Both are drawn around (0, 0) and placed at (340, 300), which keeps the stem rooted in
  // one spot through the change.
  in.add(animate(shape_symbol(b, "L1PlantDry", plant(false, 0, 0, 1.3f)), "", 1, anim.last, second_half(anim),
                 {.x = 340, .y = 300, .alpha = 1}, {.alpha = 0}));
  in.add(fade_in(shape_symbol(b, "L1PlantBloom", plant(true, 0, 0, 1.15f)), 340, 300, anim.first, last, second_half(anim)));
  // The pot goes in after both plants so that its rim, from y = 296 to 312, hides the foot of the
  // stem at 300.
  in.add(pot(340, 306, 1));
  // The drops start at (380, 200), (396, 210) and (412, 220) and end at the same height, 290. The
  // staggered start keeps them from falling as a level row. They use the whole span, not one half
  // of it.
  for (int i = 0; i < 3; ++i)
    in.add(animate(shape_symbol(b, "L1WaterDrop", {ellipse(0, 0, 4, 7, {pal::glass})}), "", anim.first, anim.last, anim,
                   {.x = 380 + 16 * fl(i), .y = 200 + 10 * fl(i), .alpha = 1}, {.y = 290, .alpha = 0.2f}));
  // The can tilts by 30 as it nears the plant in the first half, then moves off and fades, so that
  // it is gone by the last frame.
  in.add(keyed(icon_symbol(18), "", {{.frame = anim.first, .x = 520, .y = 150, .sx = 1.8f, .sy = 1.8f, .rot = 0, .tween = true},
                                     {.frame = first_half(anim).last, .x = 450, .y = 170, .rot = 30, .tween = true},
                                     {.frame = anim.last, .x = 540, .y = 160, .alpha = 0}}));
  in.add(item_appears(13, 440, 190, anim));
  in.add(on_frame(pickup(13, 440, 190), last));
  in.add(on_frame(hint_line(b, "A dry plant in a pot. Something glints among the roots.", 86), 1));
  b.add(inner_symbol(24), in);
  add_zoom_shot(b, 24, "Potted plant");
}

}  // namespace

// The zones go in first, with zone 25 through add_room4_tiles(), and the room clip is added last.
void add_room4(Book& b) {
  zone21(b);
  zone22(b);
  zone23(b);
  zone24(b);
  add_room4_tiles(b);
  std::vector<Json> bg = room_shell("#33302c", "#3b2e22", "Attic");
  // Two mirrored triangles, black at a quarter strength, shade the upper corners like a sloping
  // roof. They meet the edges of the view at x = 0 and 680.
  bg.push_back(polygon({{0, 0}, {240, 0}, {0, 120}}, {"#00000040"}));
  bg.push_back(polygon({{680, 0}, {440, 0}, {680, 120}}, {"#00000040"}));
  // This table carries the stone box of zone 25. Its top is at y = 340, where the box picture ends
  // (282 + 58), and it reaches 5 beyond the box on both sides. Move one and the other must move
  // too.
  bg.push_back(rect(515, 340, 110, 8, {pal::wood_light, pal::wood_dark, 2}));
  bg.push_back(rect(522, 348, 8, 54, {pal::wood_dark}));
  bg.push_back(rect(610, 348, 8, 54, {pal::wood_dark}));
  add_level1_room_clip(b, 4, std::move(bg));
}

}  // namespace vm::artgen
