/*
 * Draws the plain shell of a room and puts a finished background and its zoom shots together as
 * the room's symbol.
 */
#include "level_art.hpp"
#include "palette.hpp"
#include "room_kit.hpp"
#include "zone_kit.hpp"

namespace vm::artgen {

std::vector<Json> room_shell(const char* wall, const char* floor, const std::string& name) {
  std::vector<Json> s = {rect(0, 0, 680, 480, {wall}), rect(0, 300, 680, 62, {"#00000033"}),
                         line({{0, 300}, {680, 300}}, "#0000004d", 3), rect(0, 362, 680, 118, {floor})};
  for (int i = 1; i < 6; ++i) {
    // Board lines fall at y 382 to 462 in steps of 20, inside the floor's 362 to 480.
    const float y = 362 + 20 * fl(i);
    s.push_back(line({{0, y}, {680, y}}, "#00000040", 2));
  }
  s.push_back(line({{0, 362}, {680, 362}}, pal::deep, 4));
  s.push_back(text(name, 14, 440, 222, 32, {15, pal::mist, "left", true}));
  return s;
}

void add_room_clip(Book& book, int room, std::vector<Json> background, int first, int last) {
  Symbol s;
  s.add(std::move(background));
  // Shots come after the background so they lie over it; with `first` above `last` none are added.
  for (int n = first; n <= last; ++n) s.add(place(zoom_symbol(n), m_name(n), 0, 0));
  book.add(level_symbol("Room" + std::to_string(room)), s);
}

}  // namespace vm::artgen
