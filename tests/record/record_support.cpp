/*
 * Builds the small level and its two sample games for the record tests, and provides plain file
 * helpers. The games build on one another: small_level gives the fresh tables, fresh_game adds the
 * starting score and countdown, and played_game changes a copy of that. Tests compare exact values
 * from them, so a change here alters expected results elsewhere.
 */
#include "record/record_support.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vm::test {

flow::LevelFit small_level() {
  engine::LevelState fresh;
  fresh.GME_TOTAL = 3;
  // Room "a3"'s way right opens during play, as in Level 2.
  fresh.GME_BTNARR = {{}, {}, {0, 1, 0, 0, 0}, {0, 1, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}};
  fresh.COMPLETE_ARR = {0, 0, 0, 0, 0, 0};
  fresh.OBJECTTAKE_ARR = {{}, {0, 0}, {0, 0}, {0, 0}};
  fresh.HIT_ID_ARR = {0, 0, 0, 0, 0, 0, 0};
  // Zoom shot 4 needs two things done; the others one.
  fresh.ZOOM_COMPLETE_ARR = {{}, {0, 0}, {0, 0}, {0, 0}, {0, 0, 0}, {0, 0}};
  flow::LevelFit fit;
  fit.fresh = fresh;
  fit.completion = {{}, {engine::Ref::item(1)}, {engine::Ref::item(2)}, {engine::Ref::item(3)},
                    {engine::Ref::flag(1), engine::Ref::flag(2)}, {engine::Ref::flag(3)}};
  // The room at index i is shown at frame i + 2, so frame 3 is rooms[1] and allows zoom shot 3
  // alone.
  fit.rooms[0].first = 1, fit.rooms[0].last = 2;
  fit.rooms[1].first = fit.rooms[1].last = 3;
  fit.rooms[2].first = fit.rooms[2].last = 4;
  fit.rooms[3].first = fit.rooms[3].last = 5;
  return fit;
}

flow::SavedGame fresh_game() { return {small_level().fresh, 0, 480, false}; }

flow::SavedGame played_game() {
  flow::SavedGame g = fresh_game();
  engine::LevelState& r = g.state;
  r.GME_FRAME = 3;
  r.GME_TOPCOUNT = 3;
  r.GME_ID = 4;
  r.GME_BTNARR[4][1] = 1;
  r.GME_ARRAY = {3};
  r.COMPLETE_ARR[1] = 1;
  // Needed by the panel list above, as an item there must be marked as taken.
  r.OBJECTTAKE_ARR[1][1] = 1;
  r.OBJECTTAKE_ARR[3][1] = 1;
  r.HIT_ID_ARR[2] = 1;
  r.HIT_ID_ARR[6] = 1;
  r.GME_STARTED = true;
  g.Score = 917;
  g.TIMECNT = 349;
  return g;
}

std::string LogLines::all() const {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

std::vector<std::string> folder_entries(const std::string& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  // With the error code given, a folder that cannot be opened yields an empty list instead of an
  // exception.
  for (const auto& e : std::filesystem::directory_iterator(dir, ec)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string file_bytes(const std::string& path) {
  // Binary, so that line ends arrive unchanged and cuts can be compared byte for byte.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void put_file(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace vm::test
