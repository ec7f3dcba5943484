#pragma once
// The four rooms of Harrow Hall, each a room clip L1Room<k> holding its zoom
// shots m<n> with their room pictures, inner clips and moving parts (the
// ranges are the level's own):
//   room 1, entrance hall (the exit door is zoom shot 7)
//   room 2, study
//   room 3, gallery
//   room 4, attic

#include "art_json.hpp"
#include "engine/level_content.hpp"
#include "room_kit.hpp"

namespace vm::artgen {

void add_room1(Book& book);
void add_room2(Book& book);
void add_room3(Book& book);
void add_room4(Book& book);

// Room k (1..4) of the level's content: the zoom shots it arms.
const engine::RoomRange& room_range(int room);
// The room clip of room k with the zoom shots of its range.
void add_level1_room_clip(Book& book, int room, std::vector<Json> background);

}  // namespace vm::artgen
