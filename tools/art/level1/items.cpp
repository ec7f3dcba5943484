// The twenty items of Harrow Hall, each drawn once around its centre in a
// 60 x 60 box: the same picture serves the panel, the drag proxy, the
// pick-ups in the close-ups and the small pictures in the rooms.

#include "items.hpp"

#include <iterator>

#include "levels/level1/level1_tables.hpp"
#include "palette.hpp"

namespace vm::artgen {
namespace {

using Shapes = std::vector<Json>;

// The ring spans x -26 to -2 and the shaft starts at -3, so the two overlap by one unit and leave
// no gap. Both teeth hang from y 4, the shaft's lower edge.
Shapes brass_key() {
  return {ellipse(-14, 0, 12, 12, {pal::amber, pal::brass_dark, 2}),
          ellipse(-14, 0, 5, 5, {pal::night}),
          rect(-3, -4, 30, 8, {pal::amber, pal::brass_dark, 1.5f}),
          rect(16, 4, 5, 9, {pal::amber, pal::brass_dark, 1.5f}),
          rect(23, 4, 4, 6, {pal::amber, pal::brass_dark, 1.5f})};
}

// Unlit: it is found in a shut cabinet and only burns once set in the
// alcove's holder.
Shapes candle() {
  // The dish comes first, so the wax, whose foot is at y 24 on the dish's centre line, stands in
  // it.
  return {ellipse(0, 24, 18, 5, {pal::brass, pal::brass_dark, 1.5f}),
          rect(-7, -8, 14, 32, {pal::parchment, "#c9bfa6", 1.5f}),
          line({{0, -8}, {0, -14}}, pal::ink, 2.5f)};
}

// The body narrows from 30 units at the base to 22 at the top, and the spout and handle are plain
// thick lines laid over it.
Shapes oil_can() {
  return {polygon({{-20, 24}, {10, 24}, {6, -2}, {-16, -2}}, {"#7fa35e", pal::moss_dark, 2}),
          polygon({{-10, -2}, {0, -2}, {-2, -10}, {-8, -10}}, {pal::moss_dark}),
          line({{4, 4}, {27, -20}}, pal::silver, 4),
          line({{-20, 4}, {-28, 2}, {-28, 18}, {-20, 18}}, pal::silver, 3),
          text("OIL", -18, 6, 26, 14, {9, pal::parchment, "center", true})};
}

Shapes crowbar() {
  // One path is stroked twice, 8 wide in dark red and then 5 wide in light red, which leaves a
  // dark edge of 1.5 on either side. A change to the bend must go into both point lists.
  return {line({{-24, 24}, {16, -16}, {22, -22}, {27, -18}, {25, -12}}, "#7a2e22", 8),
          line({{-24, 24}, {16, -16}, {22, -22}, {27, -18}, {25, -12}}, "#c2543f", 5),
          line({{-26, 26}, {-20, 22}}, pal::steel, 5)};
}

// The last polygon lies over the corner at (24, 24) in a darker paper shade, which reads as the
// fold.
Shapes folded_note() {
  return {polygon({{-22, -24}, {20, -20}, {24, 24}, {-20, 22}}, {pal::paper, "#b9a982", 1.5f}),
          line({{-14, -12}, {14, -10}}, "#8a7a5a", 2),
          line({{-14, -2}, {16, 0}}, "#8a7a5a", 2),
          line({{-14, 8}, {12, 10}}, "#8a7a5a", 2),
          polygon({{12, 24}, {24, 24}, {22, 12}}, {"#cbbd97"})};
}

Shapes screwdriver() {
  // Shaft and tip meet at x 20 with the same height of 6, and the tip then tapers to 2.
  return {round_rect(-26, -7, 26, 14, 5, {"#c2543f", "#7a2e22", 1.5f}),
          rect(0, -3, 20, 6, {pal::silver, pal::steel, 1}),
          polygon({{20, -3}, {28, -1}, {28, 1}, {20, 3}}, {pal::silver, pal::steel, 1}),
          line({{-20, -3}, {-6, -3}}, "#e08a74", 2)};
}

Shapes matchbox() {
  return {rect(-22, -6, 44, 26, {"#c2543f", "#7a2e22", 1.5f}),
          rect(-14, 0, 28, 14, {pal::parchment}),
          text("M", -14, 0, 28, 14, {11, "#7a2e22", "center", true}),
          line({{-10, -6}, {-14, -24}}, pal::wood_light, 3),
          ellipse(-14, -25, 3.5f, 4, {"#d23b2a"}),
          line({{2, -6}, {4, -26}}, pal::wood_light, 3),
          ellipse(4, -27, 3.5f, 4, {"#d23b2a"})};
}

Shapes locket() {
  // The heart mirrors about x 0, with its notch at (0, -12) between lobes that top out at y -18.
  // Move points in pairs to keep it even.
  return {line({{-12, -22}, {0, -28}, {12, -22}}, pal::brass_dark, 2),
          polygon({{0, 26}, {-22, 2}, {-22, -10}, {-14, -18}, {-4, -18}, {0, -12}, {4, -18}, {14, -18},
                   {22, -10}, {22, 2}},
                  {pal::amber, pal::brass_dark, 2}),
          ellipse(0, -2, 7, 7, {"#b5523b"})};
}

Shapes gear() {
  return {polygon(gear_points(0, 0, 26, 19, 10), {pal::silver, pal::steel, 2}),
          ellipse(0, 0, 9, 9, {pal::night, pal::steel, 2}),
          ellipse(0, 0, 15, 15, {"", pal::steel, 1.5f})};
}

Shapes crank_handle() {
  // The arm is stroked twice like the crowbar. The grip, x 9 to 27, follows it and covers the
  // arm's end at (14, -14).
  return {line({{-22, 20}, {-22, -14}, {14, -14}}, pal::steel, 7),
          line({{-22, 20}, {-22, -14}, {14, -14}}, pal::silver, 4),
          round_rect(9, -23, 18, 32, 7, {"#c08a56", pal::wood_dark, 1.5f}),
          rect(-28, 16, 12, 10, {pal::silver, pal::steel, 1.5f})};
}

Shapes star_token() {
  return {ellipse(0, 0, 27, 27, {pal::night, pal::brass, 2.5f}),
          polygon(star_points(0, 1, 21, 9, 5), {pal::amber, pal::brass_dark, 1.5f})};
}

Shapes fishing_net() {
  // The mesh goes on after the ring, so its ends must stay inside: none is more than 18 units from
  // the centre (10, -10), against a ring of radius 17 with an outline 3 wide.
  return {line({{-26, 26}, {-4, 2}}, "#c08a56", 6),
          ellipse(10, -10, 17, 17, {"#a9c4c7aa", pal::parchment, 3}),
          line({{-2, -18}, {22, -2}}, pal::mist, 1),
          line({{0, -24}, {24, -10}}, pal::mist, 1),
          line({{-6, -8}, {14, 6}}, pal::mist, 1),
          line({{4, -26}, {-6, -2}}, pal::mist, 1),
          line({{16, -26}, {2, 6}}, pal::mist, 1),
          line({{26, -14}, {14, 6}}, pal::mist, 1)};
}

Shapes magnifier() {
  // The handle starts at (8, 8), about 19.8 units from the lens centre (-6, -6), so the lens rim
  // of radius 19, drawn later, hides its end.
  return {line({{8, 8}, {26, 26}}, pal::wood_dark, 9),
          line({{8, 8}, {26, 26}}, "#c08a56", 6),
          ellipse(-6, -6, 19, 19, {"#8fc1d9cc", pal::amber, 4}),
          ellipse(-11, -11, 5, 4, {"#ffffff88"})};
}

Shapes casket() {
  // Body and lid share the edge at y -4. The clasp runs from y -6 to 6 and comes last, so it
  // crosses that seam and the brass band.
  return {rect(-26, -4, 52, 26, {"#b07d4c", pal::wood_dark, 2}),
          polygon({{-26, -4}, {-22, -18}, {22, -18}, {26, -4}}, {"#c9955e", pal::wood_dark, 2}),
          rect(-26, 2, 52, 5, {pal::brass}),
          rect(-5, -6, 10, 12, {pal::amber, pal::brass_dark, 1.5f})};
}

// A square bow and a longer outer tooth tell this key from the brass one by shape as well as
// colour.
Shapes silver_key() {
  return {rect(-26, -11, 20, 22, {pal::silver, pal::steel, 2}),
          rect(-21, -5, 10, 10, {pal::night}),
          rect(-6, -3, 32, 6, {pal::silver, pal::steel, 1.5f}),
          rect(14, 3, 4, 8, {pal::silver, pal::steel, 1}),
          rect(20, 3, 4, 11, {pal::silver, pal::steel, 1})};
}

Shapes brass_knob() {
  return {rect(-6, 8, 12, 18, {pal::brass_dark}),
          ellipse(0, -4, 20, 16, {pal::amber, pal::brass_dark, 2.5f}),
          ellipse(-6, -9, 6, 4, {"#fff3c4aa"}),
          rect(-12, 22, 24, 5, {pal::iron})};
}

Shapes glass_pane() {
  Shapes s = {rect(-24, -24, 48, 48, {"#a9d4e6cc", pal::steel, 3})};
  // Bars at p = -8 and p = 8 in both directions cut the 48-unit pane into nine squares of 16.
  for (int i = 1; i < 3; ++i) {
    const float p = -24 + 16 * fl(i);
    s.push_back(line({{p, -24}, {p, 24}}, pal::steel, 2));
    s.push_back(line({{-24, p}, {24, p}}, pal::steel, 2));
  }
  s.push_back(line({{-18, 14}, {-6, -18}}, "#ffffff66", 2));
  return s;
}

Shapes watering_can() {
  // Copper, so it shows on the dark slots and floors.
  const char* copper = "#d08c4c";
  const char* copper_dark = "#7a4a22";
  // Spout and handles are drawn before the body, which then covers their inner ends, such as the
  // spout's start at (10, 10).
  return {line({{10, 10}, {28, -12}}, copper_dark, 7),
          line({{10, 10}, {28, -12}}, copper, 4),
          rect(23, -19, 9, 9, {copper, copper_dark, 1.5f}),
          line({{-18, -2}, {-27, 0}, {-25, 14}, {-18, 16}}, copper_dark, 5),
          line({{-12, -8}, {-6, -21}, {8, -21}, {12, -8}}, copper_dark, 5),
          round_rect(-18, -8, 30, 30, 6, {copper, copper_dark, 2}),
          line({{-12, 2}, {6, 2}}, "#f0b27a", 2)};
}

Shapes gold_coin() {
  return {ellipse(0, 0, 24, 24, {pal::amber, pal::brass_dark, 2.5f}),
          ellipse(0, 0, 17, 17, {"", pal::brass_dark, 1.5f}),
          text("H", -16, -14, 32, 28, {22, pal::brass_dark, "center", true})};
}

Shapes fuse() {
  // The glass and wire end at x -16 and 16; the caps reach in to -15 and 15 and are drawn last, so
  // they cover both ends.
  return {rect(-16, -9, 32, 18, {"#d7dee066", pal::mist, 1.5f}),
          line({{-16, 0}, {-6, -4}, {6, 4}, {16, 0}}, "#e4967a", 2),
          rect(-26, -11, 11, 22, {pal::silver, pal::steel, 1.5f}),
          rect(15, -11, 11, 22, {pal::silver, pal::steel, 1.5f})};
}

using Drawer = Shapes (*)();

// The order is the item numbering: entry 0 is item 1, so gear, at index 8, is item 9. Two entries
// swapped still compile, but each item then shows the other's picture.
const Drawer kDrawers[] = {brass_key,   candle,      oil_can,    crowbar,     folded_note,
                           screwdriver, matchbox,    locket,     gear,        crank_handle,
                           star_token,  fishing_net, magnifier,  casket,      silver_key,
                           brass_knob,  glass_pane,  watering_can, gold_coin, fuse};
// This checks the count only, not the order.
static_assert(std::size(kDrawers) == levels::level1::GME_TOTAL, "one drawing per item of the level");

// Items count from 1, and the index is not checked, so `item` must lie in 1..GME_TOTAL. Each call
// builds the shapes afresh.
std::vector<Json> item_drawing(int item) { return kDrawers[item - 1](); }

}  // namespace

// The kit is handed the function rather than finished pictures, so it can ask for a drawing by
// item number whenever it needs one.
void add_items(Book& book) { add_item_symbols(book, levels::level1::GME_TOTAL, item_drawing); }

}  // namespace vm::artgen
