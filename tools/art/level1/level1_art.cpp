/*
 * Gathers the level's art in memory, one Book each for the frame, the items and the four rooms,
 * then writes them as JSON files. The level's content tables supply the number of rooms and each
 * room's range.
 */
#include "level1_art.hpp"

#include "frame.hpp"
#include "items.hpp"
#include "level_art.hpp"
#include "level_clip.hpp"
#include "levels/level1/level1_content.hpp"
#include "puzzles.hpp"
#include "rooms.hpp"
#include "window.hpp"

namespace vm::artgen {

const engine::RoomRange& room_range(int room) {
  // Rooms count from 1. A number outside the list makes at() throw, 0 included, as it wraps to a
  // huge index.
  return levels::level1_content().rooms.at(static_cast<std::size_t>(room - 1));
}

void add_level1_room_clip(Book& book, int room, std::vector<Json> background) {
  const engine::RoomRange& range = room_range(room);
  add_room_clip(book, room, std::move(background), range.first, range.last);
}

bool write_level1_art(const std::string& dir, Book& levels) {
  Book frame, items, rooms[4];
  add_level1_frame(frame);
  add_examine_window(frame);
  add_items(items);
  add_puzzle_parts(items);
  add_room1(rooms[0]);
  add_room2(rooms[1]);
  add_room3(rooms[2]);
  add_room4(rooms[3]);
  bool ok = frame.write(dir + "/level1_frame.json") && items.write(dir + "/level1_items.json");
  // The first failed write ends the loop, but the level clip below is added to `levels` all the
  // same.
  for (int k = 0; k < 4 && ok; ++k) ok = rooms[k].write(dir + "/level1_room" + std::to_string(k + 1) + ".json");
  levels.add(level_clip_symbol(), level_clip(static_cast<int>(levels::level1_content().rooms.size())));
  return ok;
}

}  // namespace vm::artgen
