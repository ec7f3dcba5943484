#pragma once
// The four rooms of Harrow Hall, each a room clip L1Room<k> holding its zoom
// shots m<n> with their room pictures, inner clips and moving parts.
//   room 1, entrance hall: zoom shots 1..7 (the exit door is 7)
//   room 2, study:         8..14
//   room 3, gallery:       15..20
//   room 4, attic:         21..25

#include <string>
#include <vector>

#include "art_json.hpp"

namespace vm::artgen {

void add_room1(Book& book);
void add_room2(Book& book);
void add_room3(Book& book);
void add_room4(Book& book);

// Walls, wainscot and floor, with the room's name at the bottom left.
std::vector<Json> room_shell(const char* wall, const char* floor, const std::string& name);
// The room clip: `background`, then zoom shots first..last at (0, 0).
void add_room_clip(Book& book, int room, std::vector<Json> background, int first, int last);

}  // namespace vm::artgen
