// Room 2, the study, continued: the window with its empty pane (12, the clue
// of the lamp panel), the wall safe with two arrow dials (13), the bookcase
// with six number wheels (14), and the room clip.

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

// ---------------------------------------------------------------- 12 window

// Nine small panes; the corners and the centre catch the moonlight, as the
// lamps of the entrance hall must be lit.
Shapes pane_grid(float x0, float y0, float cell, bool lit) {
  // The frame reaches 6 units beyond the grid on each side, and each pane is inset by 3 in its
  // cell. A cell of 60 gives panes of 54 in a frame of 192.
  Shapes s = {rect(x0 - 6, y0 - 6, cell * 3 + 12, cell * 3 + 12, {pal::iron})};
  for (int i = 0; i < 9; ++i) {
    // The panes read the same table entries as lamp_grid in room1.cpp, in the same row by row
    // order, so the clue follows the lamp panel when the table changes. The hint in zone12 that
    // counts five panes is fixed text and has to be edited by hand.
    const bool on = lit && levels::level1::puzzle_tables().Z4_FIN_ARR.at(static_cast<std::size_t>(i)) == 2;
    const float x = x0 + cell * fl(i % 3), y = y0 + cell * fl(i / 3);
    s.push_back(rect(x + 3, y + 3, cell - 6, cell - 6, {on ? pal::amber : "#24506a"}));
    if (on) s.push_back(ellipse(x + cell / 2, y + cell / 2, cell * 0.3f, cell * 0.3f, {"#fff3c4"}));
  }
  return s;
}

void zone12(Book& b) {
  Symbol pic = two_state_picture();
  pic.add_all({rect(260, 70, 140, 130, {pal::stone, pal::stone_dark, 3}), rect(270, 80, 120, 110, {"#1d3d55"}),
           line({{330, 80}, {330, 190}}, pal::iron, 4), line({{270, 135}, {390, 135}}, pal::iron, 4)});
  pic.add(on_frame(rect(336, 86, 48, 44, {pal::dark_hole, pal::steel, 2}), 1));
  // This zone yields a clue instead of an item, so its second picture shows the filled pane and
  // there is no room_item here, nor a pickup in the zoom view.
  pic.add(on_frame(place(shape_symbol(b, "L1PaneSmall", pane_grid(0, 0, 14, true)), "", 339, 87), 2));
  b.add(picture_symbol(12), pic);

  Symbol in = kUse.symbol();
  const Span anim = kUse["a2"];
  const int last = kUse.frames();
  in.add_all({rect(150, 70, 380, 340, {pal::stone, pal::stone_dark, 4}), rect(170, 90, 340, 300, {"#1d3d55"}),
          ellipse(460, 130, 22, 22, {pal::parchment})});
  in.add(rect(240, 130, 200, 200, {pal::dark_hole, pal::steel, 3}));
  in.add(drop_area(b, 220, 110, 240, 240));
  // With its origin at (250, 140) the frame spans 244 to 436 across, which leaves 4 units to spare
  // on each side of the 200-wide hole. It fades in during the second half, over item 17, which
  // arrives in the first.
  in.add(fade_in(shape_symbol(b, "L1PaneBig", pane_grid(0, 0, 60, true)), 250, 140, anim.first, last, second_half(anim)));
  in.add(item_moves_in(17, 340, 230, first_half(anim), 2.6f));
  in.add(on_frame(hint_line(b, "An empty frame the size of a pane of glass."), 1));
  in.add(on_frame(hint_line(b, "Moonlight shines through five of the nine panes."), last));
  b.add(inner_symbol(12), in);
  add_zoom_shot(b, 12, "Leaded window");
}

// ---------------------------------------------------------------- 13 wall safe

Shapes safe_door(bool solved) {
  Shapes s = {rect(0, 0, 300, 280, {pal::steel, pal::iron, 4}), rect(20, 20, 260, 240, {"", pal::iron, 2}),
              rect(70, 90, 160, 90, {pal::iron, pal::deep, 2})};
  for (int k = 0; k < 2; ++k) {
    // The shut door shows direction 1 on both dials and leaves the table alone. The solved one
    // takes entries 0 and 1, for the dials at x 110 and 190.
    const int dir = solved ? levels::level1::puzzle_tables().Z13_FIN_ARR.at(static_cast<std::size_t>(k)) : 1;
    s.push_back(ellipse(110 + 80 * fl(k), 135, 30, 30, {pal::slate, pal::amber_dim, 2}));
    for (auto& j : arrow_glyph(dir, 110 + 80 * fl(k), 135, 36, pal::amber)) s.push_back(std::move(j));
  }
  return s;
}

void zone13(Book& b) {
  Symbol pic = two_state_picture();
  pic.add(box_front(430, 90, 90, 80, pal::iron, pal::deep));
  pic.add_on(1, 1, {rect(440, 100, 70, 60, {pal::steel, pal::iron, 2}), ellipse(465, 130, 8, 8, {pal::slate}),
                    ellipse(487, 130, 8, 8, {pal::slate})});
  pic.add_on(2, 2, {rect(440, 100, 70, 60, {pal::dark_hole}), rect(432, 100, 10, 60, {pal::steel}), room_item(4, 475, 132, 0.5f)});
  b.add(picture_symbol(13), pic);

  Symbol in = kLock.symbol();
  const Span open = kLock["a3"];
  const int last = kLock.frames();
  in.add(box_front(170, 80, 340, 330, pal::iron, pal::deep));
  in.add(opening(190, 100, 300, 280));
  // Item 4 is added before both doors so that they cover it. It is the item that the crate in zone
  // 3 takes.
  in.add(item_appears(4, 340, 250, open, 1.5f));
  in.add(on_frame(pickup(4, 340, 250, 1.5f), last));
  // The shut door is limited to frame 1 and the solved one starts with the open span. In between,
  // on frame 2, the close-up and its two dials are shown instead.
  in.add(on_frame(place(shape_symbol(b, "L1SafeDoorShut", safe_door(false)), "", 190, 100), 1));
  in.add(door_opens(b, shape_symbol(b, "L1SafeDoor", safe_door(true)), 190, 100, 300, 280, pal::steel, pal::iron,
                    open.first, last, second_half(open)));
  // This is the dial plate grown by 6 on each side. The plate lies at (70, 90) on the door, so at
  // (260, 190) here.
  in.add(on_frame(closer_spot(b, 254, 184, 172, 102), 1));
  in.add(on_frame(hint_line(b, "Two arrow dials on the safe door."), 1));
  in.add_on(2, 2, subzoom_frame("The safe dials"));
  in.add(on_frame(dial("L1DialArrow", 1, 270, 240), 2));
  in.add(on_frame(dial("L1DialArrow", 2, 410, 240), 2));
  in.add(on_frame(hint_line(b, "Press a dial to turn it.", 330), 2));
  b.add(inner_symbol(13), in);
  add_zoom_shot(b, 13, "Wall safe");
}

// ---------------------------------------------------------------- 14 bookcase

Shapes books(float x, float y, float w, float h, int seed) {
  static const char* const kColours[5] = {"#7a2e22", "#2c4d5a", pal::moss, "#6b3e5e", pal::amber_dim};
  Shapes s;
  float bx = x;
  // Books are added from the left until fewer than 10 units are left. The last one may run up to 9
  // units past the right edge, since it can be 19 wide. A width of 10 or less gives an empty row.
  for (int i = 0; bx < x + w - 10; ++i) {
    // The sizes look random but depend only on i and seed, so the same call draws the same row
    // again. Widths are 10, 13, 16 or 19. With seed 1 the first book is 13 wide, 8 units short of
    // full height, and takes colour 1. The seed must not be negative, or the colour index could be
    // too.
    const float bw = 10 + fl((i * 7 + seed) % 4) * 3;
    const float bh = h - fl((i * 5 + seed) % 3) * 8;
    // Taking y + h - bh as the top makes books of different heights stand on one line.
    s.push_back(rect(bx, y + h - bh, bw, bh, {kColours[(i + seed) % 5], pal::ink, 1}));
    bx += bw + 1;
  }
  return s;
}

Shapes number_panel(float x, float y, bool solved) {
  const std::vector<int>& code = levels::level1::puzzle_tables().Z14_FIN_ARR;
  Shapes s = {rect(x, y, 220, 60, {pal::brass, pal::brass_dark, 3})};
  for (int k = 0; k < 6; ++k) {
    // The wheels are 34 apart and their centres run from x + 25 to x + 195, which leaves the same
    // margin at both ends of the 220-wide panel. With six fixed places, at() throws if the solved
    // code is shorter.
    const float cx = x + 25 + 34 * fl(k);
    s.push_back(rect(cx - 13, y + 12, 26, 36, {pal::ink}));
    s.push_back(text(std::to_string(solved ? code.at(static_cast<std::size_t>(k)) : 1), cx - 13, y + 12, 26, 36, {22, pal::amber, "center", true}));
  }
  return s;
}

void zone14(Book& b) {
  Symbol pic = two_state_picture();
  pic.add(box_front(60, 90, 140, 280, pal::wood, pal::wood_dark));
  for (int shelf = 0; shelf < 4; ++shelf) {
    const float y = 100 + 66 * fl(shelf);
    pic.add(line({{64, y + 62}, {196, y + 62}}, pal::wood_dark, 4));
    // Shelf 2 is skipped here because it changes with the state. The next lines draw it at y 248
    // (232 + 16), with books on frame 1 and an empty hole with item 18 on frame 2.
    if (shelf != 2) pic.add(books(70, y + 16, 120, 46, shelf));
  }
  pic.add_on(1, 1, books(70, 248, 120, 46, 2));
  pic.add_on(2, 2, {rect(70, 240, 120, 54, {pal::dark_hole}), room_item(18, 130, 270, 0.5f)});
  b.add(picture_symbol(14), pic);

  Symbol in = kLock.symbol();
  const Span open = kLock["a3"];
  const int last = kLock.frames();
  in.add(box_front(140, 66, 400, 350, pal::wood, pal::wood_dark));
  in.add_all({line({{146, 150}, {534, 150}}, pal::wood_dark, 6), line({{146, 330}, {534, 330}}, pal::wood_dark, 6)});
  in.add(books(156, 80, 370, 70, 1));
  in.add(books(156, 346, 370, 62, 3));
  // The opening goes in after the two fixed rows of books. The movable section, 360 by 160 at
  // (160, 162), is added later and covers it while shut.
  in.add(opening(160, 160, 360, 166));
  in.add(item_appears(18, 340, 250, open, 1.5f));
  in.add(on_frame(pickup(18, 340, 250, 1.5f), last));
  Shapes section = books(0, 0, 360, 160, 4);
  for (auto& j : number_panel(70, 90, true)) section.push_back(std::move(j));
  // Both versions use seed 4, so their books are identical and only the digits on the panel
  // differ. Change the size or seed in one and the shelf would jump when the lock opens.
  Shapes shut = books(0, 0, 360, 160, 4);
  for (auto& j : number_panel(70, 90, false)) shut.push_back(std::move(j));
  in.add(on_frame(place(shape_symbol(b, "L1ShelfShut", std::move(shut)), "", 160, 162), 1));
  in.add(swing_open(shape_symbol(b, "L1Shelf", std::move(section)), 160, 162, open.first, last, second_half(open)));
  // This is the number panel grown by 8 on each side: the panel is at (70, 90) in the section, so
  // at (230, 252) here.
  in.add(on_frame(closer_spot(b, 222, 244, 236, 76), 1));
  in.add(on_frame(hint_line(b, "A brass panel of six number wheels among the books."), 1));
  in.add_on(2, 2, subzoom_frame("Six number wheels"));
  // Six dials fit at a spacing of 70, from x 165 to 515, and stay centred on 340 like the rows of
  // the other locks.
  for (int k = 1; k <= 6; ++k) in.add(on_frame(dial("L1DialDigit", k, 165 + 70 * fl(k - 1), 240), 2));
  in.add(on_frame(hint_line(b, "Press a wheel to turn it.", 330), 2));
  b.add(inner_symbol(14), in);
  add_zoom_shot(b, 14, "Bookcase");
}

}  // namespace

void add_room2(Book& b) {
  add_room2_part1(b);
  zone12(b);
  zone13(b);
  zone14(b);
  std::vector<Json> bg = room_shell("#2a3b3f", "#3b2e22", "Study");
  // The strip lies along the top edge and is pushed after the room shell so that it shades it.
  bg.push_back(rect(0, 0, 680, 20, {"#00000033"}));
  // As in add_room1, the clip comes after the zones and takes bg over, so new background shapes
  // belong above this line.
  add_level1_room_clip(b, 2, std::move(bg));
}

}  // namespace vm::artgen
