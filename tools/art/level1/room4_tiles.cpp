// Zoom shot 25: the stone box of the attic. Its knob is missing; with the
// knob turned, the letter tiles show. Two tiles swap only with a neighbour,
// and the tiles stand in the row in their chain of neighbours (the level's
// tile table: 1-4-2-5-3), so every swap is between two tiles side by side.
// Solved they spell the word carved above them.

#include <algorithm>

#include "furniture.hpp"
#include "items.hpp"
#include "palette.hpp"
#include "puzzles.hpp"
#include "room_parts.hpp"
#include "zone_kit.hpp"

namespace vm::artgen {
namespace {

const Plan kSix({{"a1", Kind::Wait}, {"a2", Kind::Wait}, {"a3", Kind::Anim}, {"a4", Kind::Wait},
                 {"a5", Kind::Anim}, {"a6", Kind::Wait}});

// The tiles stand kTileStep apart from kTileLeft, in the order of
// tiles_from_left().
constexpr float kTileLeft = 172, kTileStep = 84;
constexpr float kTileY = 256;

Shapes stone_box(bool open) {
  Shapes s = {rect(174, 126, 340, 280, {pal::shadow}), rect(170, 120, 340, 280, {pal::stone, pal::stone_dark, 4}),
              rect(186, 136, 308, 248, {"", pal::stone_dark, 2})};
  if (open) s.push_back(rect(200, 136, 280, 90, {pal::dark_hole}));
  return s;
}

Shapes socket(float cx, float cy, float r) {
  return {ellipse(cx, cy, r, r, {pal::stone_dark, pal::steel, 3}), rect(cx - r * 0.3f, cy - r * 0.3f, r * 0.6f, r * 0.6f, {pal::dark_hole})};
}

void add_picture(Book& b) {
  Symbol pic(2);
  pic.label("a1", 1).label("a2", 2).stop_every_frame();
  pic.add_all({rect(520, 282, 100, 58, {pal::stone, pal::stone_dark, 2})});
  pic.add(socket(570, 318, 9));
  pic.add(on_frame(rect(516, 272, 108, 12, {pal::stone, pal::stone_dark, 2}), 1));
  pic.add_on(2, 2, {rect(524, 286, 92, 14, {pal::dark_hole}), room_item(7, 570, 282, 0.45f)});
  b.add(picture_symbol(25), pic);
}

void add_tiles_state(Symbol& in, Book& b) {
  const int tiles = kSix["a4"].first;
  const Span solved = kSix["a5"];
  in.add_on(2, solved.last, subzoom_frame("The stone box"));
  in.add(on_frames(socket(340, 240, 70)[0], 2, kSix["a3"].last));
  in.add(on_frames(socket(340, 240, 70)[1], 2, kSix["a3"].last));
  in.add(on_frames(drop_area(b, 250, 150, 180, 180), 2, kSix["a3"].last));
  in.add(keyed(icon_symbol(16), "", {{.frame = kSix["a3"].first, .x = 450, .y = 140, .sx = 2.4f, .sy = 2.4f, .alpha = 0.5f, .tween = true},
                                     {.frame = kSix["a3"].first + 5, .x = 340, .y = 240, .alpha = 1, .tween = true},
                                     {.frame = kSix["a3"].last, .rot = 90}}));
  in.add(on_frame(hint_line(b, "Something round is missing here.", 340), 2));
  in.add_on(tiles, solved.last,
            {rect(236, 112, 208, 44, {pal::stone_dark, pal::steel, 2}), text(kCarvedWord, 236, 112, 208, 44, {30, pal::parchment, "center", true})});
  const std::vector<int> row = tiles_from_left();
  for (int k = 1; k <= static_cast<int>(row.size()); ++k) {
    const auto at = static_cast<int>(std::find(row.begin(), row.end(), k) - row.begin());
    in.add(on_frames(place("L1Tile", "m" + std::to_string(k), kTileLeft + kTileStep * fl(at), kTileY), tiles, solved.last));
  }
  in.add(fade_in(shape_symbol(b, "L1TileGlow", {rect(-12, -60, 366, 120, {"#e9c46a33"})}), 160, kTileY, solved.first, solved.last, solved));
  in.add(on_frame(hint_line(b, "Swap two tiles side by side to spell the word.", 330), tiles));
}

}  // namespace

void add_room4_tiles(Book& b) {
  add_picture(b);
  Symbol in = kSix.symbol();
  const int last = kSix.frames();
  in.add_on(1, 1, stone_box(false));
  in.add_on(1, 1, socket(340, 330, 24));
  in.add(on_frame(closer_spot(b, 300, 290, 80, 80), 1));
  in.add(on_frame(hint_line(b, "A stone box. A knob is missing from its front.", 86), 1));
  add_tiles_state(in, b);
  Shapes open_view = {round_rect(12, 54, 656, 374, 18, {pal::night, pal::slate, 2})};
  for (auto& j : stone_box(true)) open_view.push_back(std::move(j));
  in.add(fade_in(shape_symbol(b, "L1StoneBoxOpen", std::move(open_view)), 0, 0, kSix["a5"].first, last, second_half(kSix["a5"])));
  in.add(on_frame(pickup(7, 340, 190), last));
  b.add(inner_symbol(25), in);
  add_zoom_shot(b, 25, "Stone box");
}

}  // namespace vm::artgen
