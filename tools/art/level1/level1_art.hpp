#pragma once
// Harrow Hall's art: level1_frame.json (its part of the level clip's
// furniture and the examine window), level1_items.json (item pictures and the
// locks' moving parts) and level1_room1..4.json (rooms and zoom shots).

#include <string>

#include "art_json.hpp"

namespace vm::artgen {

// Writes the files into the pack folder `dir` and adds the level clip to
// `levels`; false (with a message) when a file cannot be written.
bool write_level1_art(const std::string& dir, Book& levels);

}  // namespace vm::artgen
