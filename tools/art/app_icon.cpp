// Drawn from the game's own pictures, so the desktop shows what the game
// shows: the moon, the hills and the lit house of the title page, and the
// brass key item placed as it is in the rooms.

#include "app_icon.hpp"

#include "items.hpp"
#include "palette.hpp"

namespace vm::artgen {

void add_app_icon(Book& book) {
  Symbol icon;
  icon.add(round_rect(8, 8, 240, 240, 44, {pal::night}));
  icon.add(ellipse(82, 76, 30, 30, {pal::parchment, pal::steel, 9}));
  icon.add(round_rect(8, 150, 240, 98, 44, {pal::deep}));
  icon.add(polygon({{8, 168}, {70, 140}, {128, 156}, {190, 128}, {248, 150}, {248, 204}, {8, 204}}, {pal::teal}));
  icon.add(polygon({{8, 196}, {96, 178}, {170, 188}, {248, 174}, {248, 204}, {8, 204}}, {pal::slate}));
  // The house of the title page, larger.
  icon.add(polygon({{118, 110}, {150, 84}, {182, 110}, {182, 188}, {118, 188}}, {pal::dark_hole}));
  icon.add(rect(126, 120, 14, 14, {pal::amber}));
  icon.add(rect(160, 120, 14, 14, {pal::amber}));
  icon.add(rect(140, 144, 20, 44, {pal::amber}));
  icon.add(rotated(place(icon_symbol(1), "", 96, 212, 1.7f), -28));
  book.add("AppIcon", icon);
}

}  // namespace vm::artgen
