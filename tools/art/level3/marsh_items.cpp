// The twenty-one items of Marsh Keep, each drawn once round its centre in a
// 60 x 60 box; the same picture serves the panel, the drag proxy, the
// pick-ups in the close-ups and the small pictures in the rooms.

#include "marsh_art.hpp"

#include "item_kit.hpp"
#include "levels/level3/level3_tables.hpp"
#include "marsh_palette.hpp"
#include "palette.hpp"

namespace vm::artgen {
namespace {

using Shapes = std::vector<Json>;

Shapes key(const char* metal, const char* edge, float teeth) {
  return {ellipse(-14, 0, 12, 12, {metal, edge, 2}), ellipse(-14, 0, 5, 5, {marsh::sky}),
          rect(-3, -4, 30, 8, {metal, edge, 1.5f}), rect(16, 4, 5, teeth, {metal, edge, 1.5f}),
          rect(23, 4, 4, teeth - 3, {metal, edge, 1.5f})};
}

Shapes tin_box() {
  return {rect(-24, -10, 48, 30, {marsh::verdigris, marsh::stone_dark, 2}),
          rect(-26, -18, 52, 10, {marsh::copper, marsh::peat_dark, 2}), rect(-4, -12, 8, 8, {marsh::reed})};
}

Shapes fuse() { return {rect(-8, -24, 16, 48, {marsh::bone, marsh::stone_dark, 2}), rect(-10, -24, 20, 8, {marsh::copper}),
                        rect(-10, 16, 20, 8, {marsh::copper}), line({{0, -14}, {0, 14}}, marsh::lantern, 2)}; }

Shapes reed_pipe() {
  Shapes s = {round_rect(-26, -6, 52, 12, 6, {marsh::reed, marsh::reed_dim, 2})};
  for (int i = 0; i < 4; ++i) s.push_back(ellipse(-14 + 10 * fl(i), 0, 2.5f, 2.5f, {marsh::ink}));
  return s;
}

Shapes candle() {
  return {rect(-7, -6, 14, 30, {marsh::bone, marsh::stone, 1.5f}), ellipse(0, -14, 5, 9, {marsh::lantern}),
          ellipse(0, 24, 16, 4, {marsh::copper})};
}

Shapes bottle(const char* glass) {
  return {rect(-5, -26, 10, 12, {glass, marsh::ink, 1.5f}), round_rect(-14, -14, 28, 38, 8, {glass, marsh::ink, 2}),
          rect(-6, -30, 12, 5, {marsh::peat})};
}

Shapes case_shut() {
  return {round_rect(-26, -16, 52, 34, 6, {"#d0566a", marsh::peat_dark, 2}), rect(-6, -4, 12, 10, {marsh::reed}),
          line({{-26, 0}, {26, 0}}, marsh::peat_dark, 2)};
}

Shapes cog(const char* fill) {
  return {polygon(gear_points(0, 0, 25, 18, 9), {fill, marsh::stone_dark, 2}), ellipse(0, 0, 8, 8, {marsh::sky})};
}

// An iron crank: a bent handle with a wooden grip, nothing like a cog.
Shapes crank() {
  return {rect(-20, -6, 34, 10, {marsh::bone, marsh::ink, 2}), rect(8, -6, 10, 32, {marsh::bone, marsh::ink, 2}),
          round_rect(-28, -26, 14, 30, 5, {marsh::copper, marsh::ink, 2}), ellipse(13, 24, 7, 7, {marsh::stone_dark, marsh::ink, 2})};
}

Shapes shell() {
  return {polygon({{0, -24}, {24, 6}, {14, 22}, {-14, 22}, {-24, 6}}, {marsh::bone, marsh::reed_dim, 2}),
          line({{0, -20}, {0, 20}}, marsh::reed_dim, 1.5f), line({{0, -20}, {-12, 20}}, marsh::reed_dim, 1.5f),
          line({{0, -20}, {12, 20}}, marsh::reed_dim, 1.5f)};
}

Shapes rope() {
  Shapes s;
  for (int i = 0; i < 3; ++i) s.push_back(ellipse(0, 0, 24 - 7 * fl(i), 18 - 5 * fl(i), {"", marsh::reed, 4}));
  return s;
}

Shapes feather() {
  return {polygon({{-22, 22}, {-6, -10}, {16, -26}, {8, 0}}, {marsh::sky_blue, marsh::water, 2}),
          line({{-24, 24}, {12, -18}}, marsh::bone, 2)};
}

Shapes lens() { return {ellipse(0, 0, 22, 22, {"#a9cbe6", "#e0944f", 4}), ellipse(-7, -7, 5, 4, {"#ffffff"})}; }

Shapes weight() {
  return {polygon({{-20, 22}, {20, 22}, {12, -12}, {-12, -12}}, {"#a3aca5", marsh::stone_dark, 2}),
          ellipse(0, -18, 8, 7, {"", "#a3aca5", 3})};
}

Shapes card() {
  return {rect(-18, -24, 36, 48, {marsh::bone, marsh::ink, 2}), line({{-10, -10}, {10, -10}}, marsh::ink, 2),
          line({{-10, 0}, {10, 0}}, marsh::ink, 2), line({{-10, 10}, {6, 10}}, marsh::ink, 2)};
}

Shapes horn() {
  return {polygon({{-26, -4}, {14, -18}, {24, -22}, {24, 22}, {14, 18}, {-26, 4}}, {marsh::reed, marsh::peat, 2}),
          ellipse(24, 0, 5, 22, {marsh::peat_dark})};
}

Shapes lantern_icon() {
  return {rect(-14, -16, 28, 34, {"#f0a84899", marsh::peat_dark, 2}), ellipse(0, 2, 7, 10, {marsh::lantern}),
          polygon({{-16, -16}, {0, -28}, {16, -16}}, {marsh::peat_dark}), ellipse(0, -28, 5, 5, {"", marsh::peat_dark, 2})};
}

Shapes stone_disc() {
  return {ellipse(0, 0, 24, 24, {"#a3aca5", marsh::stone_dark, 2}), polygon(star_points(0, 0, 14, 6, 4), {"#3f5a2a"})};
}

Shapes flask() {
  return {polygon({{-6, -26}, {6, -26}, {6, -8}, {22, 22}, {-22, 22}, {-6, -8}}, {"#e06a7a", marsh::ink, 2})};
}

}  // namespace

// Item k's picture; names in the comments are the items' as the rooms draw them.
std::vector<Json> marsh_item(int item) {
  switch (item) {
    case 1: return tin_box();                              // tin box, holding item 19
    case 2: return key("#e0944f", marsh::peat_dark, 9);  // copper key
    case 3: return cog(marsh::copper);                     // copper cog, for the winch
    case 4: return bottle(marsh::verdigris);               // green bottle of lamp oil
    case 5: return reed_pipe();                            // reed pipe
    case 6: return candle();                               // candle
    case 7: return key(marsh::bone, marsh::stone_dark, 12);  // bone key
    case 8: return fuse();                                 // glass fuse
    case 9: return horn();                                 // horn
    case 10: return case_shut();                           // red case, holding a code
    case 11: return shell();                               // shell
    case 12: return lantern_icon();                        // lantern
    case 13: return weight();                              // iron weight
    case 14: return feather();                             // heron feather
    case 15: return lens();                                // copper-rimmed lens
    case 16: return rope();                                // coil of rope
    case 17: return crank();                               // iron crank
    case 18: return stone_disc();                          // carved stone disc
    case 19: return key(marsh::reed, marsh::reed_dim, 7);  // little brass key
    case 20: return flask();                               // red flask
    default: return card();                                // 21: a card with a code
  }
}

void add_marsh_items(Book& book) { add_item_symbols(book, levels::level3::GME_TOTAL, marsh_item); }

}  // namespace vm::artgen
