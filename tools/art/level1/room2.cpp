// Room 2, the study: the fish bowl (8), the fuse box that takes two items in
// turn (9), the desk drawer with its shape dials (10) and the padlocked
// chest (11).

#include "furniture.hpp"
#include "levels/level1/level1_tables.hpp"
#include "glyphs.hpp"
#include "items.hpp"
#include "palette.hpp"
#include "puzzles.hpp"
#include "room_parts.hpp"
#include "zone_kit.hpp"

namespace vm::artgen {
namespace {

// Two items are used in turn, so there are two animated spans: a2 takes the cover off and a4 puts
// the fuse in. The wait a3 between them is where the second item is asked for.
const Plan kTwo({{"a1", Kind::Wait}, {"a2", Kind::Anim}, {"a3", Kind::Wait}, {"a4", Kind::Anim}, {"a5", Kind::Wait}});

// ---------------------------------------------------------------- 8 fish bowl

Shapes bowl(float cx, float cy, float rx, float ry) {
  // Everything is a fraction of the radii, so one drawing serves both the room and the zoom view.
  // With centre (340, 240) and radii 160 and 140, the water runs from y 226 to 345 and narrows
  // from 304 to 224 wide.
  return {ellipse(cx, cy, rx, ry, {"#8fc1d944", pal::mist, 3}),
          polygon({{cx - rx * 0.95f, cy - ry * 0.1f}, {cx + rx * 0.95f, cy - ry * 0.1f}, {cx + rx * 0.7f, cy + ry * 0.75f},
                   {cx - rx * 0.7f, cy + ry * 0.75f}},
                  {"#2c6e8a88"}),
          ellipse(cx - rx * 0.4f, cy - ry * 0.45f, rx * 0.12f, ry * 0.1f, {"#ffffff88"})};
}

Shapes fish(float cx, float cy, float s) {
  // The fish looks left: its eye is at -7 * s and its tail runs from 12 * s to 24 * s. From nose
  // to tail it is 38 * s long, so 76 units at scale 2.
  return {ellipse(cx, cy, 14 * s, 8 * s, {pal::flame}), polygon({{cx + 12 * s, cy}, {cx + 24 * s, cy - 8 * s}, {cx + 24 * s, cy + 8 * s}}, {pal::flame}),
          ellipse(cx - 7 * s, cy - 2 * s, 2 * s, 2 * s, {pal::ink})};
}

void zone8(Book& b) {
  Symbol pic = two_state_picture();
  pic.add_all({rect(563, 258, 24, 72, {pal::wood_dark}), rect(550, 326, 50, 8, {pal::wood_dark})});
  pic.add(bowl(575, 228, 36, 32));
  pic.add(fish(568, 232, 0.7f));
  // While the key is in the water it is drawn as a bare icon. The room_item for it comes on frame
  // 2, beside the bowl.
  pic.add(on_frame(place(icon_symbol(1), "", 582, 248, 0.3f), 1));
  pic.add(on_frame(room_item(1, 600, 318, 0.4f), 2));
  b.add(picture_symbol(8), pic);

  Symbol in = kUse.symbol();
  const Span anim = kUse["a2"];
  const int last = kUse.frames();
  in.add_all({rect(240, 380, 200, 30, {pal::wood, pal::wood_dark, 2})});
  in.add(bowl(340, 240, 160, 140));
  // This is the bounding box of the bowl: 340 - 160 and 240 - 140 give the corner (180, 100).
  // Resize both together.
  in.add(drop_area(b, 180, 100, 320, 280));
  in.add(fish(300, 250, 2));
  // The key in the bowl is a separate picture from the one that can be taken. It rises and fades
  // out in the second half and ends with anim.last, while item 1 appears outside the glass at
  // (560, 360), where the pickup waits on the last frame.
  in.add(animate(icon_symbol(1), "", 1, anim.last, second_half(anim), {.x = 360, .y = 330, .rot = 20}, {.x = 370, .y = 160, .alpha = 0}));
  in.add(animate(icon_symbol(12), "", anim.first, anim.last, anim, {.x = 470, .y = 160, .sx = 2.4f, .sy = 2.4f, .rot = -30},
                 {.x = 400, .y = 280, .rot = 10}));
  in.add(item_appears(1, 560, 360, anim, 1.2f));
  in.add(on_frame(pickup(1, 560, 360, 1.2f), last));
  in.add(on_frame(hint_line(b, "A brass key glints at the bottom, out of reach.", 392), 1));
  b.add(inner_symbol(8), in);
  add_zoom_shot(b, 8, "Fish bowl");
}

// ---------------------------------------------------------------- 9 fuse box

Shapes fuse_holder(float cx, float cy) {
  // The two metal clips mirror each other, each 8 units in from its end of the holder, so (cx, cy)
  // is the point where a fuse has to come to rest.
  return {rect(cx - 60, cy - 22, 120, 44, {pal::deep, pal::steel, 2}), rect(cx - 52, cy - 16, 14, 32, {pal::silver}),
          rect(cx + 38, cy - 16, 14, 32, {pal::silver})};
}

void zone9_picture(Book& b) {
  // The picture needs three frames because the box is used twice: cover on, cover off with a dark
  // lamp, and lamp lit with item 15 in the open hatch.
  Symbol pic(3);
  pic.label("a1", 1).label("a2", 2).label("a3", 3).stop_every_frame();
  pic.add(box_front(550, 70, 70, 80, pal::steel, pal::iron));
  pic.add_on(1, 1, {rect(556, 76, 58, 68, {pal::silver, pal::steel, 2}), ellipse(562, 82, 2.5f, 2.5f, {pal::iron}),
                    ellipse(608, 82, 2.5f, 2.5f, {pal::iron}), ellipse(562, 138, 2.5f, 2.5f, {pal::iron}),
                    ellipse(608, 138, 2.5f, 2.5f, {pal::iron})});
  pic.add_on(2, 3, {rect(556, 76, 58, 68, {pal::deep}), rect(566, 84, 38, 12, {pal::iron})});
  pic.add_on(2, 2, lamp(false, 600, 120, 6));
  pic.add_on(3, 3, lamp(true, 600, 120, 6));
  pic.add_on(3, 3, {rect(560, 110, 30, 30, {pal::dark_hole}), room_item(15, 575, 126, 0.4f)});
  b.add(picture_symbol(9), pic);
}

void zone9(Book& b) {
  zone9_picture(b);
  Symbol in = kTwo.symbol();
  const Span screws = kTwo["a2"], fuse = kTwo["a4"];
  const int second = kTwo["a3"].first, last = kTwo.frames();
  in.add(box_front(200, 80, 280, 320, pal::steel, pal::iron));
  // The drop area changes with the step. Up to second - 1 it covers the whole front, for the item
  // that removes the cover; from second on it shrinks to the region around the fuse holder. The
  // ranges meet without overlapping.
  in.add(on_frames(drop_area(b, 210, 90, 260, 300), 1, second - 1));
  in.add(on_frames(drop_area(b, 250, 110, 180, 110), second, last));
  in.add(rect(210, 90, 260, 300, {pal::deep}));
  in.add(fuse_holder(340, 165));
  in.add(opening(260, 250, 160, 120));
  in.add_on(1, fuse.first, lamp(false, 440, 120, 16));
  // The lit lamp is drawn about (0, 0) and then placed at (440, 120), the spot of the dark one. It
  // fades in during the second half, when the fuse is already seated.
  in.add(fade_in(shape_symbol(b, "L1LitLamp", lamp(true, 0, 0, 16)), 440, 120, fuse.first, last, second_half(fuse)));
  in.add(item_appears(15, 340, 310, fuse));
  in.add(on_frame(pickup(15, 340, 310), last));
  // The hatch has the size and corner of the opening above, 160 by 120 at (260, 250), and hides
  // item 15 until the fuse is in.
  in.add(swing_open(leaf_symbol(b, "L1Z9Hatch", 160, 120, pal::iron, pal::deep, false), 260, 250, 1, last, second_half(fuse)));
  // The fuse reaches the holder's centre (340, 165) at the end of the first half. The last key
  // names just a frame, which keeps the fuse in place to the end.
  in.add(keyed(icon_symbol(20), "", {{.frame = fuse.first, .x = 440, .y = 110, .sx = 1.6f, .sy = 1.6f, .tween = true},
                                     {.frame = first_half(fuse).last, .x = 340, .y = 165},
                                     {.frame = last}}));
  // The cover is added after the holder, lamp and hatch so that it hides them on the first step.
  // Its screws sit 20 units in from each corner of the 260 by 300 plate.
  Shapes cover = {rect(0, 0, 260, 300, {pal::silver, pal::steel, 3})};
  for (const Pt& p : std::vector<Pt>{{20, 20}, {240, 20}, {20, 280}, {240, 280}})
    cover.push_back(ellipse(p.x, p.y, 9, 9, {pal::steel, pal::iron, 2}));
  in.add(animate(shape_symbol(b, "L1Z9Cover", cover), "", 1, screws.last, second_half(screws),
                 {.x = 210, .y = 90, .alpha = 1}, {.y = 120, .alpha = 0}));
  // Item 6, which the lamp panel in zone 4 gives, moves to (230, 110). That is the cover's top
  // left screw: 210 + 20 and 90 + 20.
  in.add(item_moves_in(6, 230, 110, first_half(screws)));
  in.add(on_frame(hint_line(b, "Four screws hold the cover."), 1));
  in.add(on_frame(hint_line(b, "An empty fuse holder, and a dark lamp."), second));
  b.add(inner_symbol(9), in);
  add_zoom_shot(b, 9, "Fuse box");
}

// ---------------------------------------------------------------- 10 desk drawer

// The drawer front; its lock shows circle, triangle, square once opened, and
// three circles (the dials' first face) while shut.
Shapes drawer_front(bool solved) {
  Shapes s = {rect(0, 0, 280, 120, {pal::wood_light, pal::wood_dark, 3}), rect(80, 40, 120, 40, {pal::brass, pal::brass_dark, 2})};
  // The glyphs stand at x 104, 140 and 176, centred on the lock plate, which spans 80 to 200. The
  // table is read only for the solved front, and at() throws if it holds fewer than three entries.
  for (int k = 1; k <= 3; ++k)
    for (auto& j : shape_glyph(solved ? levels::level1::puzzle_tables().Z10_FIN_ARR.at(static_cast<std::size_t>(k - 1)) : 1,
                               104 + 36 * fl(k - 1), 60, 24, pal::parchment))
      s.push_back(std::move(j));
  return s;
}

void zone10(Book& b) {
  Symbol pic = two_state_picture();
  pic.add_all({rect(250, 262, 170, 12, {pal::wood_light, pal::wood_dark, 2}), rect(260, 274, 150, 56, {pal::wood, pal::wood_dark, 2}),
           rect(262, 330, 10, 32, {pal::wood_dark}), rect(398, 330, 10, 32, {pal::wood_dark})});
  pic.add(on_frame(rect(285, 282, 100, 30, {pal::wood_light, pal::wood_dark, 2}), 1));
  // The open drawer's front is drawn lower and 6 units wider on each side than the shut one, to
  // look as if it had come forward.
  pic.add_on(2, 2, {rect(285, 282, 100, 30, {pal::dark_hole}), rect(279, 300, 112, 30, {pal::wood_light, pal::wood_dark, 2}),
                    room_item(14, 335, 298, 0.45f)});
  b.add(picture_symbol(10), pic);

  Symbol in = kLock.symbol();
  const Span open = kLock["a3"];
  const int last = kLock.frames();
  in.add_all({rect(110, 110, 460, 30, {pal::wood_light, pal::wood_dark, 3}), rect(130, 140, 420, 260, {pal::wood, pal::wood_dark, 3})});
  in.add(opening(200, 180, 280, 120));
  in.add(item_appears(14, 340, 230, open));
  in.add(on_frame(pickup(14, 340, 230), last));
  // The solved front replaces the shut one from open.first on. Growing by 1.07 makes it about 300
  // wide, and moving x from 200 to 190 spreads the extra 20 evenly, so the drawer seems to come
  // straight out.
  in.add(animate(shape_symbol(b, "L1Z10Drawer", drawer_front(true)), "", open.first, last, second_half(open),
                 {.x = 200, .y = 180}, {.x = 190, .y = 290, .sx = 1.07f, .sy = 1.07f}));
  in.add(on_frame(place(shape_symbol(b, "L1Z10DrawerShut", drawer_front(false)), "", 200, 180), 1));
  // This is the lock plate grown by 10 on each side: the plate is at (80, 40) in the drawer, which
  // puts it at (280, 220) here.
  in.add(on_frame(closer_spot(b, 270, 210, 140, 60), 1));
  in.add(on_frame(hint_line(b, "A drawer lock with three shape dials."), 1));
  in.add_on(2, 2, subzoom_frame("The drawer lock"));
  for (int k = 1; k <= 3; ++k) in.add(on_frame(dial("L1DialShape", k, 230 + 110 * fl(k - 1), 240), 2));
  in.add(on_frame(hint_line(b, "Press a dial to turn it.", 330), 2));
  b.add(inner_symbol(10), in);
  add_zoom_shot(b, 10, "Writing desk");
}

// ---------------------------------------------------------------- 11 chest

Shapes padlock(float cx, float cy, float s) {
  // The shackle goes first so that the body covers its lower end. Sizes and offsets scale with s,
  // about the point (cx, cy).
  return {ellipse(cx, cy - 14 * s, 14 * s, 16 * s, {"", pal::silver, 5 * s}),
          round_rect(cx - 20 * s, cy - 8 * s, 40 * s, 34 * s, 6 * s, {pal::silver, pal::steel, 2}),
          ellipse(cx, cy + 6 * s, 4 * s, 4 * s, {pal::iron})};
}

void zone11(Book& b) {
  Symbol pic = two_state_picture();
  pic.add(box_front(430, 362, 110, 58, pal::wood, pal::wood_dark));
  pic.add_on(1, 1, {rect(426, 348, 118, 16, {pal::wood_light, pal::wood_dark, 2})});
  pic.add_on(1, 1, padlock(485, 372, 0.4f));
  pic.add_on(2, 2, {rect(434, 352, 102, 12, {pal::dark_hole}), rect(430, 336, 110, 10, {pal::wood_light}), room_item(16, 485, 352, 0.45f)});
  b.add(picture_symbol(11), pic);

  Symbol in = kUse.symbol();
  const Span anim = kUse["a2"];
  const int last = kUse.frames();
  in.add(opening(176, 160, 328, 50));
  in.add(box_front(170, 200, 340, 190, pal::wood, pal::wood_dark));
  in.add_all({rect(170, 240, 340, 14, {pal::brass}), rect(170, 340, 340, 14, {pal::brass})});
  in.add(drop_area(b, 170, 150, 340, 240));
  // The lid overhangs the chest by 10 on each side and reaches down to y 206, just over the top of
  // the front at y 200. It lifts in the same half in which the padlock falls.
  in.add(lift_lid(leaf_symbol(b, "L1Z11Lid", 360, 56, pal::wood_light, pal::wood_dark, false), 160, 150, 1, last, second_half(anim), 60));
  in.add(item_appears(16, 340, 176, anim));
  in.add(on_frame(pickup(16, 340, 176), last));
  // The lock is drawn about (0, 0), so it turns around its own middle as it drops. It comes after
  // the lid in the drawing order because its shackle reaches up over it.
  in.add(animate(shape_symbol(b, "L1Padlock", padlock(0, 0, 1.6f)), "", 1, anim.last, second_half(anim),
                 {.x = 340, .y = 230, .alpha = 1}, {.y = 330, .rot = 30, .alpha = 0}));
  // Item 15 from the fuse box goes to the keyhole, which lies at about y 240: 230 + 6 * 1.6.
  in.add(item_moves_in(15, 340, 240, first_half(anim), 0.9f));
  in.add(on_frame(hint_line(b, "A silver padlock holds the lid."), 1));
  b.add(inner_symbol(11), in);
  add_zoom_shot(b, 11, "Chest");
}

}  // namespace

// Adds the first four zones of the study. add_room2 calls this before it adds its own zones and
// the room clip.
void add_room2_part1(Book& b) {
  zone8(b);
  zone9(b);
  zone10(b);
  zone11(b);
}

}  // namespace vm::artgen
