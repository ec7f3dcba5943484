// The moving parts of the locks: dials (one frame per position, the frame
// after the last position repeating the first), the two press buttons, the
// letter tiles and the pieces of the ball board. Every part is drawn round
// its centre, so the code can place and swap them by position.

#include "puzzles.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "glyphs.hpp"
#include "levels/level1/level1_tables.hpp"
#include "palette.hpp"

namespace vm::artgen {
namespace {

using FaceFn = Shapes (*)(int position);

// A dial of `positions` faces and one frame more that shows the first again.
//
// The extra frame is drawn after the loop, not by a "past the last face, show
// the first" choice inside it. GCC 12 miscompiles that choice: where the face
// only asks `shown == 2` (the two-face dials, once inlined), it replaces
// `shown = f > positions ? 1 : f` by `f` itself but keeps the range
// [1, positions] it had worked out for `shown`; the loop bound it then takes
// from that range makes the loop's end test look never true, and the loop
// never ends (seen at -O3; a small program of the same shape does it at -O2).
// The loop below has no such choice, and every frame gets the same face as
// before.
void add_dial(Book& book, const std::string& name, int positions, FaceFn face) {
  Symbol s(positions + 1);
  for (int f = 1; f <= positions; ++f) s.add_on(f, f, face(f));
  s.add_on(positions + 1, positions + 1, face(1));
  s.stop_every_frame();
  book.add(name, s);
}

Shapes plate(float w, float h) {
  return {round_rect(-w / 2 + 3, -h / 2 + 5, w, h, 12, {pal::shadow}),
          round_rect(-w / 2, -h / 2, w, h, 12, {pal::slate, pal::amber_dim, 2})};
}

Shapes with_plate(float w, float h, Shapes face) {
  Shapes s = plate(w, h);
  for (auto& j : face) s.push_back(std::move(j));
  return s;
}

Shapes die_dial(int p) { return with_plate(96, 96, die_face(p, 0, 0, 76)); }
Shapes lamp_dial(int p) { return with_plate(74, 74, lamp(p == 2, 0, 0, 22)); }
Shapes shape_dial(int p) { return with_plate(90, 90, shape_glyph(p, 0, 0, 56, pal::parchment)); }
Shapes arrow_dial(int p) {
  Shapes s = {ellipse(3, 5, 52, 52, {pal::shadow}), ellipse(0, 0, 52, 52, {pal::slate, pal::amber_dim, 3}),
              ellipse(0, 0, 40, 40, {pal::night})};
  for (auto& j : arrow_glyph(p, 0, 0, 62, pal::amber)) s.push_back(std::move(j));
  return s;
}
Shapes digit_dial(int p) { return with_plate(66, 92, digit_plate(p, 0, 0, 76)); }
Shapes lever_dial(int p) { return with_plate(60, 130, lever(p == 2, 0, 0, 110)); }

// The winder: five notches that light one by one as the crank turns a
// fifth of a turn with each press.
Shapes counter_face(int frame) {
  Shapes s = with_plate(250, 120, {});
  s.push_back(ellipse(-80, 0, 38, 38, {pal::iron, pal::steel, 3}));
  const float turn = 72 * fl(frame - 1) * 3.14159265f / 180;
  const float c = std::cos(turn), n = std::sin(turn);
  auto at = [&](float dx, float dy) { return Pt{-80 + dx * c - dy * n, dx * n + dy * c}; };
  s.push_back(line({at(0, 0), at(0, -24), at(17, -24)}, pal::silver, 7));
  const Pt grip = at(18, -24);
  s.push_back(turned_box(grip.x, grip.y, 12, 20, 72 * fl(frame - 1), {pal::wood_light, pal::wood_dark, 1.5f}));
  for (int i = 0; i < 5; ++i)
    for (auto& j : lamp(i < frame - 1, -20 + 30 * fl(i), 0, 11)) s.push_back(std::move(j));
  return s;
}

Shapes press_button(bool pressed, bool moon) {
  const float sink = pressed ? 4 : 0;
  Shapes s = {ellipse(3, 6, 48, 48, {pal::shadow}),
              ellipse(0, sink, 48, 48, {pressed ? pal::iron : pal::slate, pal::amber_dim, 3})};
  auto glyph = moon ? moon_glyph(-4, sink, 26, pressed ? pal::amber_dim : pal::amber)
                    : sun_glyph(0, sink, 20, pressed ? pal::amber_dim : pal::amber);
  for (auto& j : glyph) s.push_back(std::move(j));
  return s;
}

// Spent: the whole panel once a wrong press has spoilt the visit. Sunk,
// dark and struck through, so the player sees it must be left and tried
// again.
Shapes spent_button(bool moon) {
  Shapes s = {ellipse(0, 4, 48, 48, {pal::deep, pal::steel, 3})};
  auto glyph = moon ? moon_glyph(-4, 4, 26, pal::steel) : sun_glyph(0, 4, 20, pal::steel);
  for (auto& j : glyph) s.push_back(std::move(j));
  s.push_back(line({{-30, -26}, {30, 34}}, pal::ember, 5));
  return s;
}

void add_press_button(Book& book, const std::string& name, bool moon) {
  Symbol s(3);
  s.add_on(1, 1, press_button(false, moon));
  s.add_on(2, 2, press_button(true, moon));
  s.add_on(3, 3, spent_button(moon));
  s.stop_every_frame();
  book.add(name, s);
}

// Picture f of a tile: one letter of the word the tiles spell once solved.
Shapes tile_face(int f) {
  return {round_rect(-40 + 3, -48 + 5, 80, 96, 10, {pal::shadow}),
          round_rect(-40, -48, 80, 96, 10, {pal::stone, pal::stone_dark, 3}),
          round_rect(-32, -40, 64, 80, 6, {pal::stone_dark}),
          text(tile_letter(f), -32, -40, 64, 80, {52, pal::parchment, "center", true})};
}

void add_tiles(Book& book) {
  const int pictures = static_cast<int>(levels::level1::tiles_table().targets.size());
  Symbol s(pictures);
  for (int f = 1; f <= pictures; ++f) s.add_on(f, f, tile_face(f));
  s.stop_every_frame();
  book.add("L1Tile", s);
}

// A generator bug, not bad input: stop at once and say what does not fit.
[[noreturn]] void tiles_do_not_fit(const char* what) {
  std::fprintf(stderr, "the stone box's tiles: %s\n", what);
  std::abort();
}

void add_board_parts(Book& book) {
  book.add("L1BoardSpot", Symbol().add_all({ellipse(0, 0, 28, 28, {pal::deep, pal::steel, 3}),
                                        ellipse(0, 0, 18, 18, {"#2a363d"})}));
  Symbol goal;
  goal.add_all({ellipse(0, 0, 30, 30, {pal::deep, pal::amber, 4}),
            polygon(star_points(0, 0, 22, 9, 5), {"#e9c46a55", pal::amber, 1.5f})});
  book.add("L1BoardGoal", goal);
  book.add("L1Ball", Symbol().add_all({ellipse(2, 4, 20, 20, {"#0a141b88"}),
                                   ellipse(0, 0, 20, 20, {pal::silver, pal::steel, 2}),
                                   ellipse(-6, -6, 6, 5, {"#ffffffcc"})}));
  for (int d = 1; d <= 4; ++d) {
    Shapes s = {round_rect(-30 + 3, -30 + 5, 60, 60, 12, {pal::shadow}),
                round_rect(-30, -30, 60, 60, 12, {pal::slate, pal::amber_dim, 2})};
    for (auto& j : arrow_glyph(d, 0, 0, 40, pal::amber)) s.push_back(std::move(j));
    book.add("L1BoardArrow" + std::to_string(d), Symbol().add(std::move(s)));
  }
}

}  // namespace

void add_puzzle_parts(Book& book) {
  add_dial(book, "L1DialDie", 6, die_dial);
  add_dial(book, "L1DialLamp", 2, lamp_dial);
  add_dial(book, "L1DialShape", 3, shape_dial);
  add_dial(book, "L1DialArrow", 4, arrow_dial);
  add_dial(book, "L1DialDigit", 5, digit_dial);
  add_dial(book, "L1DialLever", 2, lever_dial);
  Symbol counter(6);
  for (int f = 1; f <= 6; ++f) counter.add_on(f, f, counter_face(f));
  counter.stop_every_frame();
  book.add("L1Counter", counter);
  add_press_button(book, "L1PressMoon", true);
  add_press_button(book, "L1PressSun", false);
  add_tiles(book);
  add_board_parts(book);
}

Json dial(const std::string& symbol, int k, float x, float y) {
  return place(symbol, "c" + std::to_string(k), x, y);
}

std::vector<int> tiles_from_left() {
  const auto& next = levels::level1::puzzle_tables().Z_25_CLIP_nextArr;
  const int count = static_cast<int>(next.size());
  auto neighbours_of = [&](int k) -> const std::vector<int>& { return next[static_cast<std::size_t>(k - 1)]; };
  int first = 0;
  for (int k = count; k >= 1; --k)
    if (neighbours_of(k).size() == 1) first = k;
  if (first == 0) tiles_do_not_fit("no tile ends the chain of neighbours");
  std::vector<int> row = {first};
  for (int before = 0, k = first; static_cast<int>(row.size()) < count;) {
    int after = 0;
    for (int j : neighbours_of(k))
      if (j != before) after = j;
    if (after == 0 || neighbours_of(k).size() > 2 || std::find(row.begin(), row.end(), after) != row.end())
      tiles_do_not_fit("the neighbours are no single chain");
    row.push_back(after);
    before = k;
    k = after;
  }
  return row;
}

std::string tile_letter(int frame) {
  const std::vector<int>& targets = levels::level1::puzzle_tables().Z25_FIN_ARR;
  const std::vector<int> row = tiles_from_left();
  if (std::strlen(kCarvedWord) != row.size()) tiles_do_not_fit("the carved word has not one letter a tile");
  for (std::size_t place = 0; place < row.size(); ++place)
    if (targets[static_cast<std::size_t>(row[place] - 1)] == frame) return std::string(1, kCarvedWord[place]);
  tiles_do_not_fit("a picture is no tile's target");
}

}  // namespace vm::artgen
