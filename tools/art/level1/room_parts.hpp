#pragma once
// Pieces of the room files that one room splits over two files.

#include "art_json.hpp"

namespace vm::artgen {

void add_room1_part1(Book& book);  // zones 1 to 4
void add_exit_zone(Book& book);    // zone 7: the exit door and its ball board
void add_room2_part1(Book& book);  // zones 8 to 11
void add_room3_part1(Book& book);  // zones 15 to 17
void add_room4_tiles(Book& book);  // zone 25: the letter tiles

}  // namespace vm::artgen
