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
// (frame 1 up, frame 2 pressed, frame 3 spent), and the gate's tally of
// presses.
std::string marsh_dial_symbol(int lock_zoom);
std::string marsh_button_symbol();
std::string marsh_tally_symbol();
// The look that tells the dial locks apart: a colour and an emblem each.
enum class Emblem { Triangle, Circle, Square, Diamond, Star };
struct LockLook {
  int zoom;
  const char* colour;
  Emblem emblem;
};
const LockLook& lock_look(int lock_zoom);
std::vector<Json> lock_emblem(int lock_zoom, float cx, float cy, float r, const char* fill, const char* edge);
// The name of zone n as the room's caption gives it.
std::string place_caption(int zoom);
// A code as the close-ups and the window show it: the lock's emblem and
// name, then one tile per dial.
std::vector<Json> code_plate(int lock_zoom, const std::vector<int>& code, float cx, float cy, float size);

}  // namespace vm::artgen
