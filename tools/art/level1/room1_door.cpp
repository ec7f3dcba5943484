// Room 1, the entrance hall, continued: the fireplace (5), the music box and
// its winder (6), the exit door with its ball board (7), and the room clip.

#include "furniture.hpp"
#include "glyphs.hpp"
#include "items.hpp"
#include "palette.hpp"
#include "puzzles.hpp"
#include "room_parts.hpp"
#include "rooms.hpp"
#include "zone_kit.hpp"

namespace vm::artgen {
namespace {

// The box has two steps, so there are two animated spans: a3 fits the crank and a5 opens the lid.
// The waits between them hold the winding hole (a2) and the counter (a4). The unnamed namespace
// keeps this plan apart from the one of the same name in room1_exit.cpp.
const Plan kSix({{"a1", Kind::Wait}, {"a2", Kind::Wait}, {"a3", Kind::Anim}, {"a4", Kind::Wait},
                 {"a5", Kind::Anim}, {"a6", Kind::Wait}});

// ---------------------------------------------------------------- 5 fireplace

Shapes flame_shapes() {
  // Both flames have their base on y 0 and rise into negative y, so scaling the symbol makes the
  // fire grow upwards from the logs instead of about its middle.
  return {polygon({{-60, 0}, {-40, -70}, {-20, -40}, {0, -110}, {20, -45}, {40, -80}, {60, 0}}, {pal::flame}),
          polygon({{-36, 0}, {-20, -40}, {0, -70}, {20, -35}, {36, 0}}, {"#fff3c4"})};
}

Shapes logs(float cx, float y, float len) {
  // The thickness follows the length: 200 gives logs 32 thick, 96 gives about 15. The two are
  // turned 6 degrees opposite ways so that they cross.
  return {turned_box(cx, y - 3, len, len * 0.16f, 6, {pal::wood, pal::wood_dark, 2}),
          turned_box(cx, y - 3, len, len * 0.16f, -6, {pal::wood_light, pal::wood_dark, 2})};
}

void zone5(Book& b) {
  const std::string flame = shape_symbol(b, "L1Flame", flame_shapes());
  Symbol pic(2);
  pic.label("a1", 1).label("a2", 2).stop_every_frame();
  pic.add_all({rect(60, 252, 160, 118, {pal::stone, pal::stone_dark, 3}), rect(88, 278, 104, 92, {pal::dark_hole})});
  pic.add(logs(140, 362, 96));
  // At scale 0.45 the 110-high flame is about 50 high, which keeps its tip near y 312, below the
  // top of the hearth at y 278.
  pic.add(on_frame(place(flame, "", 140, 362, 0.45f), 2));
  pic.add(on_frame(room_item(8, 174, 300, 0.45f), 2));
  b.add(picture_symbol(5), pic);

  Symbol in = kUse.symbol();
  const Span anim = kUse["a2"];
  const int last = kUse.frames();
  in.add_all({rect(150, 80, 380, 330, {pal::stone, pal::stone_dark, 4}), rect(210, 170, 260, 230, {pal::dark_hole}),
          rect(130, 70, 420, 20, {pal::wood_light, pal::wood_dark, 3})});
  in.add(drop_area(b, 210, 170, 260, 230));
  // The brick and the hole share one rectangle but not a frame: the brick ends on anim.first and
  // the hole starts on the next. Keep the ranges adjacent, or both or neither would show.
  in.add(on_frames(rect(310, 200, 60, 28, {pal::brick, pal::stone_dark, 2}), 1, anim.first));
  in.add(on_frames(rect(310, 200, 60, 28, {pal::dark_hole, pal::stone_dark, 2}), anim.first + 1, last));
  in.add(logs(340, 380, 200));
  // The flame starts at a tenth of its size and grows in the second half of the span, after item 7
  // has moved in during the first.
  in.add(animate(flame, "", anim.first, last, second_half(anim), {.x = 340, .y = 384, .sx = 0.1f, .sy = 0.1f},
                 {.sx = 1, .sy = 1}));
  in.add(item_moves_in(7, 300, 330, first_half(anim), 1.0f));
  in.add(item_appears(8, 430, 244, anim, 1.0f));
  in.add(on_frame(pickup(8, 430, 244, 1.0f), last));
  in.add(on_frame(hint_line(b, "Cold logs, dry enough to burn.", 100), 1));
  in.add(on_frame(hint_line(b, "The heat has loosened a brick.", 100), last));
  b.add(inner_symbol(5), in);
  add_zoom_shot(b, 5, "Fireplace");
}

// ---------------------------------------------------------------- 6 music box

Shapes music_box_body() {
  Shapes s = box_front(200, 200, 280, 160, pal::wood, pal::wood_dark);
  // The plate and its hole are both centred on (490, 276), and so is the closer_spot in zone6.
  // Move all three together.
  s.push_back(rect(480, 256, 20, 40, {pal::brass, pal::brass_dark, 2}));
  s.push_back(rect(486, 266, 8, 20, {pal::dark_hole}));
  return s;
}

void zone6(Book& b) {
  const std::string lid = leaf_symbol(b, "L1Z6Lid", 280, 40, pal::wood_light, pal::wood_dark, false);
  const std::string note = shape_symbol(b, "L1Note", {ellipse(0, 0, 9, 7, {pal::amber}), line({{8, 0}, {8, -30}, {20, -24}}, pal::amber, 3)});
  Symbol pic(2);
  pic.label("a1", 1).label("a2", 2).stop_every_frame();
  pic.add(box_front(108, 212, 64, 28, pal::wood, pal::wood_dark));
  pic.add(on_frame(rect(106, 204, 68, 10, {pal::wood_light, pal::wood_dark, 2}), 1));
  pic.add_on(2, 2, {rect(110, 194, 60, 8, {pal::wood_light}), room_item(9, 140, 206, 0.4f)});
  b.add(picture_symbol(6), pic);

  Symbol in = kSix.symbol();
  const int last = kSix.frames();
  const Span crank = kSix["a3"], open = kSix["a5"];
  in.add(opening(210, 160, 260, 44));
  in.add(music_box_body());
  // The lid is 40 high at y 160 and so meets the body at y 200. It lifts in the second half of the
  // open span, the same half in which the two notes drift up and fade.
  in.add(animate(lid, "", 1, last, second_half(open), {.x = 200, .y = 160}, {.y = 100, .sy = 0.35f}));
  in.add(animate(note, "", open.first, open.last, second_half(open), {.x = 300, .y = 190, .alpha = 1}, {.x = 270, .y = 110, .alpha = 0}));
  in.add(animate(note, "", open.first, open.last, second_half(open), {.x = 380, .y = 190, .alpha = 1}, {.x = 420, .y = 100, .alpha = 0}));
  in.add(item_appears(9, 340, 176, open));
  in.add(on_frame(pickup(9, 340, 176), last));
  in.add(on_frame(closer_spot(b, 452, 230, 76, 92), 1));
  in.add(on_frame(hint_line(b, "A winding hole on its side, but no crank."), 1));
  // The winding hole up close, before and while the crank goes in.
  in.add_on(2, crank.last, subzoom_frame("The winding hole"));
  // The close-up lasts from frame 2 to crank.last, so the hole stays in view while item 10 moves
  // in. The drop area below keeps the same frames and leaves a margin of 20 around the disc, which
  // spans 250 to 430 across.
  in.add_on(2, crank.last, {ellipse(340, 250, 90, 90, {pal::brass, pal::brass_dark, 4}), rect(316, 226, 48, 48, {pal::dark_hole})});
  in.add(on_frames(drop_area(b, 230, 140, 220, 220), 2, crank.last));
  in.add(item_moves_in(10, 340, 240, crank, 2.0f));
  in.add(on_frame(hint_line(b, "Something must fit here.", 370), 2));
  in.add_on(kSix["a4"].first, kSix["a4"].first, subzoom_frame("Wind it"));
  // The counter is shown on the first frame of a4 alone, after the crank is in and before the lid
  // opens.
  in.add(on_frame(dial("L1Counter", 1, 340, 240), kSix["a4"].first));
  in.add(on_frame(hint_line(b, "Turn the crank until every notch is lit.", 330), kSix["a4"].first));
  b.add(inner_symbol(6), in);
  add_zoom_shot(b, 6, "Music box");
}

}  // namespace

void add_room1(Book& b) {
  add_room1_part1(b);
  zone5(b);
  zone6(b);
  add_exit_zone(b);
  std::vector<Json> bg = room_shell("#213b47", "#3a2a1c", "Entrance hall");
  // This board fills y 240 to 252, between the bottom of the music box picture and the top of the
  // fireplace, and serves both as shelf and mantel.
  bg.push_back(rect(50, 240, 180, 12, {pal::wood_light, pal::wood_dark, 2}));
  // The table top is at y 340 because the strongbox picture ends there (290 + 50).
  bg.push_back(rect(540, 340, 90, 8, {pal::wood_light, pal::wood_dark, 2}));
  bg.push_back(rect(548, 348, 8, 56, {pal::wood_dark}));
  bg.push_back(rect(614, 348, 8, 56, {pal::wood_dark}));
  bg.push_back(ellipse(350, 420, 150, 26, {"#5b2e2e88"}));
  // The clip is added after the zones, and bg is moved into the call, so any further background
  // shape must be pushed before this line.
  add_level1_room_clip(b, 1, std::move(bg));
}

}  // namespace vm::artgen
