// Room 3, the gallery, continued: the rusted cabinet (18), the coin box (19),
// the moon-and-sun panel (20), and the room clip.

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

// ---------------------------------------------------------------- 18 cabinet

Shapes rusty_hinges(float x, float y, float h) {
  // Each hinge starts 6 left of x and is 14 wide, so it straddles the door's edge. For (216, 96,
  // 298) the tops are at about y = 141 and 305, and a half-clear rust stain lies just below the
  // upper one.
  return {rect(x - 6, y + h * 0.15f, 14, 30, {pal::rust, "#6e3a22", 2}), rect(x - 6, y + h * 0.7f, 14, 30, {pal::rust, "#6e3a22", 2}),
          ellipse(x + 4, y + h * 0.15f + 34, 6, 4, {"#a0522d99"})};
}

void zone18(Book& b) {
  Symbol pic = two_state_picture();
  pic.add(box_front(450, 240, 110, 140, pal::steel, pal::iron));
  pic.add_on(1, 1, {rect(458, 248, 94, 124, {pal::steel, pal::iron, 2}), rect(452, 268, 6, 14, {pal::rust}),
                    rect(452, 336, 6, 14, {pal::rust})});
  // The finished picture shows the door edge-on as a strip 10 wide at the left, beside the dark
  // inside with item 12.
  pic.add_on(2, 2, {rect(458, 248, 94, 124, {pal::dark_hole}), rect(450, 248, 10, 124, {pal::steel}), room_item(12, 505, 310, 0.55f)});
  b.add(picture_symbol(18), pic);

  Symbol in = kUse.symbol();
  const Span anim = kUse["a2"];
  const int last = kUse.frames();
  in.add(box_front(200, 80, 280, 330, pal::steel, pal::iron));
  in.add(drop_area(b, 200, 80, 280, 330));
  // The opening and the door leaf share the corner (216, 96) and the size 248 by 298, so the
  // closed door covers the inside fully. Change one and the other must follow.
  in.add(opening(216, 96, 248, 298));
  in.add(item_appears(12, 340, 250, anim, 1.6f));
  in.add(on_frame(pickup(12, 340, 250, 1.6f), last));
  in.add(swing_open(leaf_symbol(b, "L1Z18Door", 248, 298, pal::steel, pal::iron, true), 216, 96, 1, last, second_half(anim)));
  // The hinges are added after the door to lie on top of it. They stay still while it swings and
  // are gone on the last frame.
  in.add_on(1, anim.last, rusty_hinges(216, 96, 298));
  // The drop falls from y = 150 to 200 beside the upper hinge and fades out within the first half,
  // so the oil has run before the door moves in the second.
  in.add(animate(shape_symbol(b, "L1OilDrop", {ellipse(0, 0, 5, 8, {"#6b5a1e"})}), "", anim.first, anim.last, first_half(anim),
                 {.x = 236, .y = 150, .alpha = 1}, {.y = 200, .alpha = 0}));
  in.add(item_moves_in(3, 262, 130, first_half(anim), 1.3f));
  in.add(on_frame(hint_line(b, "The hinges are rusted solid."), 1));
  b.add(inner_symbol(18), in);
  add_zoom_shot(b, 18, "Iron cabinet");
}

// ---------------------------------------------------------------- 19 coin box

void zone19(Book& b) {
  Symbol pic = two_state_picture();
  pic.add_all({rect(325, 280, 40, 82, {pal::stone, pal::stone_dark, 2}), rect(310, 230, 70, 50, {pal::wood, pal::wood_dark, 2}),
           rect(332, 234, 26, 4, {pal::dark_hole})});
  // The open drawer is added over the box on frame 2 only; frame 1 has no drawer front.
  pic.add_on(2, 2, {rect(316, 262, 58, 22, {pal::wood_light, pal::wood_dark, 2}), room_item(17, 345, 262, 0.4f)});
  b.add(picture_symbol(19), pic);

  Symbol in = kUse.symbol();
  const Span anim = kUse["a2"];
  const int last = kUse.frames();
  in.add(box_front(200, 120, 280, 260, pal::wood, pal::wood_dark));
  // The area begins at y = 100, 20 above the box, so that it takes in the slot plate at y = 112.
  // Its lower edge at 380 matches the box.
  in.add(drop_area(b, 200, 100, 280, 280));
  in.add_all({rect(290, 112, 100, 16, {pal::iron}), rect(300, 116, 80, 6, {pal::dark_hole}),
          rect(270, 170, 140, 40, {pal::brass, pal::brass_dark, 2}),
          text("ONE COIN", 270, 170, 140, 40, {18, pal::ink, "center", true})});
  in.add(opening(240, 290, 200, 70));
  // The drawer seems to come forward by moving down and growing. Its x goes from 240 to 230 to
  // keep it centred: 200 wide from 240 and 220 wide from 230 both have their middle at 340.
  in.add(animate(shape_symbol(b, "L1Z19Drawer", {rect(0, 0, 200, 70, {pal::wood_light, pal::wood_dark, 3}),
                                                 rect(80, 28, 40, 12, {pal::brass})}),
                 "", 1, last, second_half(anim), {.x = 240, .y = 290}, {.x = 230, .y = 340, .sx = 1.1f, .sy = 1.1f}));
  // Item 17 is added after the drawer, unlike the door zones where the leaf goes over the item. At
  // y = 300 it stands in the gap left above the open drawer, whose top ends at 340.
  in.add(item_appears(17, 340, 300, anim, 1.2f));
  in.add(on_frame(pickup(17, 340, 300, 1.2f), last));
  // The coin flattens to 0.3 of its height as it reaches the slot. The third key hides it one
  // frame later, as the second half begins; without it the coin would stay lying on the slot while
  // the drawer opens.
  in.add(keyed(icon_symbol(19), "", {{.frame = anim.first, .x = 430, .y = 100, .alpha = 0.6f, .tween = true},
                                     {.frame = first_half(anim).last, .x = 340, .y = 112, .sy = 0.3f, .alpha = 1},
                                     {.frame = first_half(anim).last + 1, .alpha = 0}}));
  in.add(on_frame(hint_line(b, "A coin box with a drawer that will not open."), 1));
  b.add(inner_symbol(19), in);
  add_zoom_shot(b, 19, "Coin box");
}

// ---------------------------------------------------------------- 20 moon and sun

Shapes moon_sun_pair(float y, float r) {
  // The moon at 276 and the sun at 404 are each 64 from the middle of the view at x = 340. The sun
  // gets three quarters of the radius, 25.5 for r = 34.
  Shapes s = moon_glyph(276, y, r, pal::amber);
  for (auto& j : sun_glyph(404, y, r * 0.75f, pal::amber)) s.push_back(std::move(j));
  return s;
}

void zone20(Book& b) {
  Symbol pic = two_state_picture();
  pic.add(box_front(540, 100, 70, 80, pal::wood_dark, pal::ink));
  pic.add_all({ellipse(560, 122, 8, 8, {pal::amber}), ellipse(590, 122, 8, 8, {pal::amber})});
  pic.add(on_frame(rect(552, 142, 46, 28, {pal::wood, pal::ink, 2}), 1));
  pic.add_on(2, 2, {rect(552, 142, 46, 28, {pal::dark_hole}), room_item(10, 575, 156, 0.4f)});
  b.add(picture_symbol(20), pic);

  Symbol in = kLock.symbol();
  // A lock view has one more resting state than a use view: frame 1 is the panel, frame 2 the
  // close-up with its buttons, and the span a3 opens the door once the puzzle is solved.
  const Span open = kLock["a3"];
  const int last = kLock.frames();
  in.add(box_front(190, 80, 300, 330, pal::wood_dark, pal::ink));
  in.add(round_rect(226, 116, 228, 120, 16, {pal::slate, pal::amber_dim, 2}));
  in.add(moon_sun_pair(176, 34));
  in.add(opening(240, 260, 200, 130));
  in.add(item_appears(10, 340, 325, open, 1.5f));
  in.add(on_frame(pickup(10, 340, 325, 1.5f), last));
  in.add(swing_open(leaf_symbol(b, "L1Z20Door", 200, 130, pal::wood, pal::ink, true), 240, 260, 1, last, second_half(open)));
  // The spot extends 4 beyond the slate plate on each side and is present on frame 1 only, so it
  // cannot catch presses meant for the buttons of frame 2.
  in.add(on_frame(closer_spot(b, 222, 112, 236, 128), 1));
  in.add(on_frame(hint_line(b, "A moon and a sun, set in brass above a little door."), 1));
  in.add_on(2, 2, subzoom_frame("Moon and sun"));
  // The moon is on the left and the sun on the right, as on the panel. Each button has its own
  // symbol and its own constant, and the two must stay paired.
  in.add(on_frame(dial("L1PressMoon", kMoonButton, 260, 230), 2));
  in.add(on_frame(dial("L1PressSun", kSunButton, 420, 230), 2));
  in.add(on_frame(hint_line(b, "Press them in the right order.", 330), 2));
  b.add(inner_symbol(20), in);
  add_zoom_shot(b, 20, "Brass panel");
}

}  // namespace

void add_room3(Book& b) {
  add_room3_part1(b);
  zone18(b);
  zone19(b);
  zone20(b);
  std::vector<Json> bg = room_shell("#2b3448", "#2e2a26", "Gallery");
  static const char* const kSkies[3] = {"#3a5a6e", "#5b4a6e", "#6e5a3a"};
  // The windows start at x = 450, 520 and 590, each 40 wide with a gap of 30. The count must match
  // kSkies, which holds one sky colour per window. The hill is inset by 2 to leave the frame
  // visible.
  for (int i = 0; i < 3; ++i) {
    const float x = 450 + 70 * fl(i);
    bg.push_back(rect(x, 40, 40, 50, {kSkies[i], pal::amber_dim, 2}));
    bg.push_back(polygon({{x + 2, 88}, {x + 2, 72}, {x + 20, 64}, {x + 38, 74}, {x + 38, 88}}, {pal::moss_dark}));
  }
  // The background is moved into the call, so nothing may be added to bg after this.
  add_level1_room_clip(b, 3, std::move(bg));
}

}  // namespace vm::artgen
