// Zoom shot 7: the barred exit door of the entrance hall. Its panel takes the
// star token; behind it a board of six spots where the ball must reach the
// star. The grooves between the spots show the only moves the arrows make
// (up, right, down, left), the groove from the middle spot to the right one
// only one way. Once the board opens, the room picture shows the door, which
// swings open onto the moor.

#include "furniture.hpp"
#include "glyphs.hpp"
#include "items.hpp"
#include "palette.hpp"
#include "puzzles.hpp"
#include "room_parts.hpp"
#include "zone_kit.hpp"

namespace vm::artgen {
namespace {

const Plan kSix({{"a1", Kind::Wait}, {"a2", Kind::Wait}, {"a3", Kind::Anim}, {"a4", Kind::Wait},
                 {"a5", Kind::Anim}, {"a6", Kind::Wait}});

// Spot k of the board (index k - 1).
const Pt kSpots[6] = {{190, 240}, {190, 330}, {280, 330}, {280, 240}, {370, 240}, {370, 150}};
// Arrow k: up, right, down, left.
const Pt kArrows[4] = {{500, 180}, {560, 240}, {500, 300}, {440, 240}};

Shapes arch(float x, float y, float w, float h) {
  return {polygon({{x - 16, y + h}, {x - 16, y + 30}, {x + w / 2, y - 20}, {x + w + 16, y + 30}, {x + w + 16, y + h}},
                  {pal::stone, pal::stone_dark, 3}),
          rect(x, y + 20, w, h - 20, {pal::dark_hole})};
}

Shapes door_leaf_shapes(float w, float h) {
  return {rect(0, 0, w, h, {pal::wood, pal::wood_dark, 3}), rect(0, h * 0.2f, w, 10, {pal::iron}),
          rect(0, h * 0.75f, w, 10, {pal::iron}), ellipse(w - 16, h * 0.5f, 6, 6, {pal::brass})};
}

void add_door(Book& b) {
  const std::string leaf = shape_symbol(b, "L1ExitLeaf", door_leaf_shapes(108, 240));
  Plan plan({{"a1", Kind::Wait}, {"a2", Kind::Anim}, {"a3", Kind::Wait}, {"a4", Kind::Wait}}, 18);
  Symbol door = plan.symbol();
  const Span swing = plan["a2"];
  door.add_all({rect(296, 130, 108, 240, {"#2c4d5a"}), ellipse(370, 160, 14, 14, {pal::parchment}),
            polygon({{296, 330}, {340, 300}, {404, 320}, {404, 370}, {296, 370}}, {pal::moss_dark})});
  door.add(animate(shape_symbol(b, "L1DoorLight", {polygon({{296, 370}, {404, 370}, {470, 430}, {230, 430}}, {"#e9c46a55"})}),
                   "", swing.first, plan.frames(), swing, {.x = 0, .y = 0, .alpha = 0}, {.alpha = 1}));
  door.add(animate(leaf, "", 1, plan.frames(), swing, {.x = 296, .y = 130}, {.sx = 0.06f}));
  b.add("L1ExitDoor", door);
}

void add_picture(Book& b) {
  Symbol pic(2);
  pic.label("a1", 1).label("a2", 2).stop_every_frame();
  pic.add(arch(296, 110, 108, 260));
  pic.add(on_frame(place(shape_symbol(b, "L1ExitLeafShut", door_leaf_shapes(108, 240)), "", 296, 130), 1));
  pic.add_on(1, 1, {rect(330, 200, 40, 44, {pal::iron, pal::deep, 2}), rect(286, 236, 128, 14, {pal::steel, pal::deep, 2})});
  pic.add(on_frame(place("L1ExitDoor", "door", 0, 0), 2));
  b.add(picture_symbol(7), pic);
}

Shapes board_drawing() {
  Shapes s = {round_rect(110, 106, 490, 278, 16, {pal::teal, pal::amber_dim, 3})};
  const int grooves[5][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}};
  for (const auto& g : grooves)
    s.push_back(line({kSpots[g[0] - 1], kSpots[g[1] - 1]}, pal::deep, 16));
  // The groove from the middle spot to the right one runs one way only.
  s.push_back(polygon({{318, 228}, {338, 240}, {318, 252}}, {pal::amber}));
  return s;
}

Shapes cover_shapes() {
  return {rect(0, 0, 380, 290, {pal::iron, pal::deep, 4}), rect(20, 20, 340, 250, {"", pal::steel, 2}),
          polygon(star_points(190, 140, 70, 30, 5), {pal::dark_hole, pal::steel, 2})};
}

void add_board_states(Symbol& in, Book& b) {
  const Span lock = kSix["a3"], win = kSix["a5"];
  const int board = kSix["a4"].first, last = kSix.frames();
  in.add_on(2, last, subzoom_frame("The door panel"));
  in.add_on(lock.first, last, board_drawing());
  for (const Pt& p : kSpots) in.add(on_frames(place("L1BoardSpot", "", p.x, p.y), lock.first, board - 1));
  for (int k = 1; k <= 6; ++k)
    in.add(on_frames(place(k == 6 ? "L1BoardGoal" : "L1BoardSpot", "c" + std::to_string(k), kSpots[k - 1].x, kSpots[k - 1].y), board, last));
  in.add(fade_in(shape_symbol(b, "L1GoalGlow", {ellipse(0, 0, 48, 48, {"#e9c46a66"})}), kSpots[5].x, kSpots[5].y, win.first, last, win));
  for (int k = 1; k <= 4; ++k)
    in.add(on_frames(place("L1BoardArrow" + std::to_string(k), "d" + std::to_string(k), kArrows[k - 1].x, kArrows[k - 1].y), board, last));
  in.add(keyed("L1Ball", "b1", {{.frame = board, .x = kSpots[0].x, .y = kSpots[0].y}, {.frame = last, .x = kSpots[5].x, .y = kSpots[5].y}}));
  const std::string bolt = shape_symbol(b, "L1Bolt", {rect(0, 0, 60, 22, {pal::steel, pal::deep, 2})});
  in.add(animate(bolt, "", win.first, last, win, {.x = 120, .y = 356}, {.x = 60}));
  in.add(animate(bolt, "", win.first, last, win, {.x = 530, .y = 356}, {.x = 590}));
  in.add(on_frame(hint_line(b, "Press the ball, then the arrows: bring it to the star.", 387), board));
  in.add(on_frame(hint_line(b, "The bolts slide back.", 387), last));
  // The cover with its star hollow, and the token going in before it lifts away.
  in.add(keyed(shape_symbol(b, "L1Z7Cover", cover_shapes()), "",
               {{.frame = 2, .x = 150, .y = 110}, {.frame = lock.first + 5, .tween = true}, {.frame = lock.last, .y = 64, .alpha = 0}}));
  in.add(keyed(icon_symbol(11), "", {{.frame = lock.first, .x = 340, .y = 251, .sx = 2.2f, .sy = 2.2f, .alpha = 0, .tween = true},
                                     {.frame = lock.first + 5, .alpha = 1, .tween = true},
                                     {.frame = lock.last, .y = 220, .alpha = 0}}));
  in.add(on_frame(hint_line(b, "A star-shaped hollow.", 384), 2));
}

void add_inner(Book& b) {
  Symbol in = kSix.symbol();
  in.add_all({rect(170, 60, 340, 364, {pal::wood, pal::wood_dark, 4}), rect(170, 120, 340, 18, {pal::iron}),
          rect(170, 350, 340, 18, {pal::iron})});
  in.add(drop_area(b, 250, 160, 180, 200));
  in.add_on(1, 1, {rect(250, 150, 180, 150, {pal::iron, pal::deep, 3}),
                   polygon(star_points(340, 222, 40, 17, 5), {pal::dark_hole, pal::steel, 2})});
  in.add(on_frame(closer_spot(b, 244, 144, 192, 162), 1));
  in.add(on_frame(hint_line(b, "An iron panel is set into the barred door."), 1));
  add_board_states(in, b);
  b.add(inner_symbol(7), in);
}

}  // namespace

void add_exit_zone(Book& b) {
  add_door(b);
  add_picture(b);
  add_inner(b);
  add_zoom_shot(b, 7, "Barred door");
}

}  // namespace vm::artgen
