#pragma once
// A small level for the record tests: 3 items, 6 flags, 5 zoom shots in
// four rooms, and a game of it played part of the way.

#include <string>
#include <vector>

#include "flow/level_record.hpp"
#include "platform/services/log.hpp"

namespace vm::test {

flow::LevelFit small_level();
// A game of it as a reset leaves it.
flow::SavedGame fresh_game();
// Room "a2" (frame 3) with zoom shot 3 open, items 1 and 3 taken, item 3 in
// the panel, a few flags set, the score and countdown part way.
flow::SavedGame played_game();

// Every line logged, for checking messages.
struct LogLines {
  std::vector<std::string> lines;
  LogFn fn() {
    return [this](const std::string& l) { lines.push_back(l); };
  }
  std::string all() const;
};

// Names in a folder, sorted.
std::vector<std::string> folder_entries(const std::string& dir);
std::string file_bytes(const std::string& path);
void put_file(const std::string& path, const std::string& bytes);

}  // namespace vm::test
