// Room 1, the entrance hall: the wall cabinet (1), the dice strongbox (2),
// the nailed crate (3), the lamp panel (4), the fireplace (5), the music box
// with its winder (6) and the barred exit door with its ball board (7).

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

// ---------------------------------------------------------------- 1 cabinet

void zone1(Book& b) {
  // The leaf is 200 by 270, the same size as the opening added below at (240, 94), so the shut
  // door covers the hole exactly. Change the two sizes together.
  const std::string leaf = leaf_symbol(b, "L1Z1Door", 200, 270, pal::wood_light, pal::wood_dark, true);
  Symbol pic(2);
  pic.label("a1", 1).label("a2", 2).stop_every_frame();
  pic.add(box_front(540, 80, 80, 90, pal::wood, pal::wood_dark));
  pic.add_on(1, 1, {rect(548, 88, 64, 74, {pal::wood_light, pal::wood_dark, 2}), ellipse(602, 124, 3, 3, {pal::brass})});
  pic.add_on(2, 2, {rect(548, 88, 64, 74, {pal::dark_hole}), rect(544, 88, 8, 74, {pal::wood_light}),
                    room_item(2, 582, 126, 0.6f)});
  b.add(picture_symbol(1), pic);

  Symbol in = kUse.symbol();
  const Span anim = kUse["a2"];
  const int last = kUse.frames();
  in.add(box_front(220, 74, 240, 310, pal::wood, pal::wood_dark));
  in.add(drop_area(b, 220, 74, 240, 310));
  in.add(opening(240, 94, 200, 270));
  in.add(line({{240, 300}, {440, 300}}, pal::wood_dark, 6));
  // Item 2 goes in before the leaf, which therefore hides it while the door is shut. The pickup
  // uses the same point but is limited to the last frame, so the item cannot be taken while the
  // door is still moving.
  in.add(item_appears(2, 340, 250, anim));
  in.add(on_frame(pickup(2, 340, 250), last));
  // The swing is a narrowing of the leaf from 200 to 16 units (200 * 0.08). It waits for the
  // second half of the span because item 1, which the fish bowl in zone 8 gives, moves to the lock
  // during the first half.
  in.add(animate(leaf, "", 1, last, second_half(anim), {.x = 240, .y = 94}, {.sx = 0.08f}));
  in.add(item_moves_in(1, 418, 225, first_half(anim), 1.0f));
  in.add(on_frame(hint_line(b, "Locked. The keyhole is brass."), 1));
  b.add(inner_symbol(1), in);
  add_zoom_shot(b, 1, "Wall cabinet");
}

// ---------------------------------------------------------------- 2 strongbox

Shapes dice_row(float y, float size, const std::vector<int>& faces) {
  Shapes s;
  // Die i goes to x = 290 + 50 * i, so three faces land at 290, 340 and 390, evenly about the
  // plate's middle at 340. A fourth would land at 440, past the plate's right edge at 430.
  for (std::size_t i = 0; i < faces.size(); ++i)
    for (auto& j : die_face(faces[i], 290 + 50 * fl(static_cast<int>(i)), y, size)) s.push_back(std::move(j));
  return s;
}

void zone2(Book& b) {
  Symbol pic(2);
  pic.label("a1", 1).label("a2", 2).stop_every_frame();
  pic.add(box_front(545, 290, 80, 50, pal::iron, pal::deep));
  pic.add_on(1, 1, {rect(541, 280, 88, 12, {pal::steel, pal::deep, 2}), rect(565, 305, 11, 11, {pal::parchment}), rect(580, 305, 11, 11, {pal::parchment}), rect(595, 305, 11, 11, {pal::parchment})});
  pic.add_on(2, 2, {rect(549, 288, 72, 10, {pal::dark_hole}), rect(545, 268, 80, 8, {pal::steel}),
                    room_item(3, 585, 290, 0.45f)});
  b.add(picture_symbol(2), pic);

  Symbol in = kLock.symbol();
  const Span open = kLock["a3"];
  const int last = kLock.frames();
  const std::string lid = leaf_symbol(b, "L1Z2Lid", 340, 50, pal::steel, pal::deep, false);
  in.add(opening(180, 150, 320, 60));
  in.add(box_front(170, 200, 340, 180, pal::iron, pal::deep));
  // The opened lock takes its faces from the puzzle table, and the shut one shows a row of ones of
  // the same length, so both rows have equally many dice.
  const std::vector<int>& solved = levels::level1::puzzle_tables().Z2_FIN_ARR;
  const std::vector<int> blank(solved.size(), 1);
  // Plate and dice are drawn twice: with ones on frame 1, and with the solution from open.first
  // on. Frame 2 gets neither, because the close-up with the dials takes their place there.
  in.add_on(1, 1, {rect(250, 250, 180, 80, {pal::slate, pal::amber_dim, 2})});
  in.add_on(1, 1, dice_row(290, 40, blank));
  in.add_on(open.first, last, {rect(250, 250, 180, 80, {pal::slate, pal::amber_dim, 2})});
  in.add_on(open.first, last, dice_row(290, 40, solved));
  // The lid is 50 high and starts at y 150, so it rests on the box front at y 200. Opening lifts
  // it to y 86 and flattens it to 17.5 units (50 * 0.35).
  in.add(on_frames(animate(lid, "", 1, last, second_half(open), {.x = 170, .y = 150}, {.y = 86, .sy = 0.35f}), 1, last));
  in.add(item_appears(3, 340, 180, open));
  in.add(on_frame(pickup(3, 340, 180), last));
  // This is the lock plate (250, 250, 180, 80) grown by 4 on each side. Move it along with the
  // plate.
  in.add(on_frame(closer_spot(b, 246, 246, 188, 88), 1));
  in.add(on_frame(hint_line(b, "Three dice are set into the lock."), 1));
  in.add_on(2, 2, subzoom_frame("The dice lock"));
  for (int k = 1; k <= 3; ++k) in.add(on_frame(dial("L1DialDie", k, 230 + 110 * fl(k - 1), 240), 2));
  in.add(on_frame(hint_line(b, "Press a die to turn it.", 330), 2));
  b.add(inner_symbol(2), in);
  add_zoom_shot(b, 2, "Strongbox");
}

// ---------------------------------------------------------------- 3 crate

void zone3(Book& b) {
  Symbol pic(2);
  pic.label("a1", 1).label("a2", 2).stop_every_frame();
  pic.add(wood_planks(430, 350, 95, 70, 3));
  pic.add_on(1, 1, {rect(426, 342, 103, 12, {pal::wood_light, pal::wood_dark, 2})});
  pic.add_on(2, 2, {rect(434, 346, 87, 8, {pal::dark_hole}), turned_box(530, 331, 60, 10, 20, {pal::wood_light}),
                    room_item(5, 478, 346, 0.5f)});
  b.add(picture_symbol(3), pic);

  Symbol in = kUse.symbol();
  const Span anim = kUse["a2"];
  const int last = kUse.frames();
  // The lid is drawn from its own origin so that it can be moved as one symbol. At 46 high and
  // placed at y 150, it ends at y 196, where the planks begin.
  const std::string lid = shape_symbol(b, "L1Z3Lid", {rect(0, 0, 330, 46, {pal::wood_light, pal::wood_dark, 3}),
                                                      ellipse(16, 23, 4, 4, {pal::steel}),
                                                      ellipse(314, 23, 4, 4, {pal::steel})});
  in.add(opening(180, 150, 320, 50));
  in.add(wood_planks(175, 196, 330, 200, 4));
  // The area spans y 150 to 396, lid and planks together, so an item may be dropped on either.
  in.add(drop_area(b, 175, 150, 330, 246));
  in.add(item_appears(5, 340, 170, anim));
  in.add(on_frame(pickup(5, 340, 170), last));
  // The lid follows item 5 in the drawing order and hides it until it slides off. It moves in the
  // second half, once item 4, found in the wall safe of zone 13, has done its work in the first.
  in.add(slide_away(lid, 175, 150, 1, last, second_half(anim), 120, -70));
  in.add(item_moves_in(4, 300, 170, first_half(anim)));
  in.add(on_frame(hint_line(b, "The lid is nailed down tight."), 1));
  b.add(inner_symbol(3), in);
  add_zoom_shot(b, 3, "Crate");
}

// ---------------------------------------------------------------- 4 lamp panel

// Lit as the lock wants them (a lamp dial's position 2 is lit), or all dark.
Shapes lamp_grid(float x0, float y0, float step, float r, bool x_lit) {
  const std::vector<int>& code = levels::level1::puzzle_tables().Z4_FIN_ARR;
  Shapes s;
  for (int i = 0; i < 9; ++i) {
    // With x_lit false the test stops before the table is indexed. With it true, at() throws if
    // the table has fewer than nine entries.
    const bool lit = x_lit && code.at(static_cast<std::size_t>(i)) == 2;
    // Lamps run row by row: i % 3 is the column and i / 3 the row. With x0 460, y0 152 and step
    // 20, lamp 5 is in column 2, row 1, at (500, 172).
    for (auto& j : lamp(lit, x0 + step * fl(i % 3), y0 + step * fl(i / 3), r)) s.push_back(std::move(j));
  }
  return s;
}

void zone4(Book& b) {
  Symbol pic(2);
  pic.label("a1", 1).label("a2", 2).stop_every_frame();
  pic.add(box_front(440, 130, 80, 86, pal::iron, pal::deep));
  pic.add_on(1, 1, lamp_grid(460, 152, 20, 5, false));
  pic.add_on(2, 2, {rect(448, 138, 64, 70, {pal::dark_hole}), rect(440, 130, 8, 86, {pal::steel}),
                    room_item(6, 480, 174, 0.55f)});
  b.add(picture_symbol(4), pic);

  Symbol in = kLock.symbol();
  const Span open = kLock["a3"];
  const int last = kLock.frames();
  Shapes door = {rect(0, 0, 300, 296, {pal::iron, pal::deep, 3}), rect(50, 30, 200, 200, {pal::slate, pal::amber_dim, 2})};
  // These are door coordinates. With the door at (190, 86), the first lamp at (90, 70) lands on
  // (280, 156), the origin of the dark grid on frame 1, so the lamps keep their places when the
  // panel changes.
  for (auto& j : lamp_grid(90, 70, 60, 18, true)) door.push_back(std::move(j));
  const std::string leaf = shape_symbol(b, "L1Z4Door", std::move(door));
  in.add(box_front(180, 76, 320, 316, pal::iron, pal::deep));
  in.add(opening(190, 86, 300, 296));
  in.add(item_appears(6, 340, 250, open));
  in.add(on_frame(pickup(6, 340, 250), last));
  in.add_on(1, 1, {rect(190, 86, 300, 296, {pal::iron, pal::deep, 3}), rect(240, 116, 200, 200, {pal::slate, pal::amber_dim, 2})});
  in.add_on(1, 1, lamp_grid(280, 156, 60, 18, false));
  in.add(door_opens(b, leaf, 190, 86, 300, 296, pal::iron, pal::deep, open.first, last, second_half(open)));
  in.add(on_frame(closer_spot(b, 236, 112, 208, 208), 1));
  in.add(on_frame(hint_line(b, "Nine lamps behind glass, all dark."), 1));
  in.add_on(2, 2, subzoom_frame("The lamp panel"));
  // Dial numbers start at 1, hence k - 1 for the column and row. Dial 6 lands at (420, 240),
  // matching entry 5 of the table.
  for (int k = 1; k <= 9; ++k)
    in.add(on_frame(dial("L1DialLamp", k, 260 + 80 * fl((k - 1) % 3), 160 + 80 * fl((k - 1) / 3)), 2));
  in.add(on_frame(hint_line(b, "Press a lamp to switch it.", 382), 2));
  b.add(inner_symbol(4), in);
  add_zoom_shot(b, 4, "Lamp panel");
}

}  // namespace

void add_room1_part1(Book& b) {
  zone1(b);
  zone2(b);
  zone3(b);
  zone4(b);
}

}  // namespace vm::artgen
