#pragma once
// A room clip L<n>Room<k>: its walls and floor, then its zoom shots m<n>.

#include <string>
#include <vector>

#include "art_json.hpp"

namespace vm::artgen {

// Walls, wainscot and floor, with the room's name at the bottom left.
std::vector<Json> room_shell(const char* wall, const char* floor, const std::string& name);
// The room clip: `background`, then zoom shots first..last at (0, 0).
void add_room_clip(Book& book, int room, std::vector<Json> background, int first, int last);

}  // namespace vm::artgen
