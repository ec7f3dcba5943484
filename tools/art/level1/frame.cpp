// The play page and the final page of Harrow Hall: the hall on its hill under
// the moon, with the title, and the way out onto the moor round the score.

#include "frame.hpp"

#include "level_frame.hpp"
#include "levels/level1/level1_tables.hpp"
#include "palette.hpp"

namespace vm::artgen {
namespace {

using Shapes = std::vector<Json>;

Shapes hall_picture() {
  Shapes s = {ellipse(690, 160, 40, 40, {"#f3e9d233"}), ellipse(690, 160, 28, 28, {pal::parchment}),
              polygon({{0, 300}, {200, 260}, {420, 285}, {620, 250}, {800, 280}, {800, 480}, {0, 480}}, {pal::teal}),
              // The roofs stay below the subtitle (y 98) and behind the final page's card (y 110).
              polygon({{250, 300}, {250, 176}, {330, 124}, {410, 176}, {470, 140}, {550, 190}, {550, 300}},
                      {pal::deep, pal::slate, 2}),
              rect(380, 236, 40, 64, {pal::amber_dim})};
  for (int i = 0; i < 3; ++i) s.push_back(rect(275 + 34 * fl(i), 192, 18, 24, {pal::amber}));
  for (int i = 0; i < 2; ++i) s.push_back(rect(470 + 34 * fl(i), 206, 18, 24, {pal::amber}));
  return s;
}

}  // namespace

void add_level1_frame(Book& book) {
  FrameArt art;
  art.items = levels::level1::GME_TOTAL;
  art.leave_question = "Leave Harrow Hall?";
  art.play_art.add(hall_picture());
  art.play_art.add_all(
      {text("Harrow Hall", 0, 24, 800, 50, {38, pal::parchment, "center", true}),
       text("The door is barred. Find the way out of the old hall.", 0, 72, 800, 26, {16, pal::mist, "center"})});
  art.final_art.add(hall_picture());
  art.final_art.add_all({rect(0, 0, 800, 480, {"#0a141b88"}),
                         round_rect(190, 110, 420, 190, 18, {pal::navy, pal::amber, 3}),
                         text("Out onto the moor!", 190, 124, 420, 44, {30, pal::amber, "center", true}),
                         text("Your score", 190, 174, 420, 24, {16, pal::mist, "center"})});
  add_level_frame(book, art);
}

}  // namespace vm::artgen
