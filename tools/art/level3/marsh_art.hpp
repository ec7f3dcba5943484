#pragma once
// Marsh Keep's art (level 3): level3_frame.json (its part of the level clip's
// furniture, the examine window and the locks' parts), level3_items.json
// (item pictures) and level3_room1..4.json (rooms and zoom shots).
//   room 1, gatehouse:  zoom shots 1..7 (the exit door is 7)
//   room 2, great hall: 8..13
//   room 3, store room: 14..18
//   room 4, tower top:  19..25, and the winch m26 that takes an item in the room

#include <string>
#include <vector>

#include "art_json.hpp"

namespace vm::artgen {

// Writes the files into the pack folder `dir` and adds the level clip to
// `levels`; false (with a message) when a file cannot be written.
bool write_level3_art(const std::string& dir, Book& levels);

// Pieces the files above are made of.
std::vector<Json> marsh_item(int item);
void add_marsh_items(Book& book);
void add_marsh_frame(Book& book);
void add_marsh_window(Book& book);
void add_marsh_parts(Book& book);
void add_marsh_room(Book& book, int room);

// The locks' parts: a dial showing 1..12 (frame k shows k) and a button
// (frame 1 up, frame 2 pressed).
std::string marsh_dial_symbol();
std::string marsh_button_symbol();
// A code as the close-ups and the window show it: numbers on a plate.
std::vector<Json> code_plate(const std::vector<int>& code, float cx, float cy, float size);

}  // namespace vm::artgen
