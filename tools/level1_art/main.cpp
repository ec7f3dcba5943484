// make_level1_art ASSET_DIR
//
// Writes Harrow Hall's art into the game's pack: level1_frame.json (the level
// clip's furniture and the examine window), level1_items.json (item pictures
// and the locks' moving parts), level1_room1..4.json (rooms and zoom shots),
// the Level1Clip entry of levels.json, keeping the file's other entries, and
// the game's icon (app_icon.json).

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "app_icon.hpp"
#include "art_json.hpp"
#include "frame.hpp"
#include "items.hpp"
#include "level_clip.hpp"
#include "puzzles.hpp"
#include "rooms.hpp"
#include "window.hpp"

namespace {

using vm::artgen::Book;
using vm::artgen::Json;

bool write_levels(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot read it\n", path.c_str());
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  Json old = Json::parse(text.str(), nullptr, false);
  if (old.is_discarded() || !old.contains("symbols") || !old["symbols"].is_object()) {
    std::fprintf(stderr, "%s: not a symbols file\n", path.c_str());
    return false;
  }
  Book book;
  for (auto it = old["symbols"].begin(); it != old["symbols"].end(); ++it) book.add_json(it.key(), it.value());
  book.add("Level1Clip", vm::artgen::level1_clip());
  return book.write(path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_level1_art ASSET_DIR (the pack folder, e.g. assets/game)\n");
    return 2;
  }
  const std::string dir = argv[1];
  Book frame, items, rooms[4];
  vm::artgen::add_level_frame(frame);
  vm::artgen::add_examine_window(frame);
  vm::artgen::add_items(items);
  vm::artgen::add_puzzle_parts(items);
  vm::artgen::add_room1(rooms[0]);
  vm::artgen::add_room2(rooms[1]);
  vm::artgen::add_room3(rooms[2]);
  vm::artgen::add_room4(rooms[3]);
  bool ok = frame.write(dir + "/level1_frame.json") && items.write(dir + "/level1_items.json");
  for (int k = 0; k < 4 && ok; ++k) ok = rooms[k].write(dir + "/level1_room" + std::to_string(k + 1) + ".json");
  ok = ok && write_levels(dir + "/levels.json");
  Book icon;
  vm::artgen::add_app_icon(icon);
  ok = ok && icon.write(dir + "/app_icon.json");
  return ok ? 0 : 1;
}
