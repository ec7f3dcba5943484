// make_art ASSET_DIR
//
// Writes the art of every level into the game's pack: each level's own files
// (level<n>_*.json) and its level clip Level<n>Clip in levels.json, keeping
// that file's other entries, and the game's icon (app_icon.json). The
// drawings read the level's tables, so a changed solution or room changes
// what is drawn for it.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "app_icon.hpp"
#include "art_json.hpp"
#include "level1_art.hpp"
#include "level_art.hpp"

namespace {

using vm::artgen::Book;
using vm::artgen::Json;

// The levels that have drawings, in the order their files are written.
struct LevelDrawings {
  int number;
  bool (*write)(const std::string& dir, Book& levels);
};
constexpr LevelDrawings kLevels[] = {{1, vm::artgen::write_level1_art}};

bool read_levels(const std::string& path, Book& book) {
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
  for (auto it = old["symbols"].begin(); it != old["symbols"].end(); ++it) book.add_json(it.key(), it.value());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_art ASSET_DIR (the pack folder, e.g. assets/game)\n");
    return 2;
  }
  const std::string dir = argv[1];
  Book levels;
  if (!read_levels(dir + "/levels.json", levels)) return 1;
  bool ok = true;
  for (const LevelDrawings& level : kLevels) {
    vm::artgen::begin_level(level.number);
    ok = ok && level.write(dir, levels);
  }
  ok = ok && levels.write(dir + "/levels.json");
  // The icon holds Harrow Hall's brass key.
  vm::artgen::begin_level(1);
  Book icon;
  vm::artgen::add_app_icon(icon);
  ok = ok && icon.write(dir + "/app_icon.json");
  return ok ? 0 : 1;
}
