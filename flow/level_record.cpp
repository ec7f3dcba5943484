/*
 * Turns a saved game into a JSON object and back, refusing a stored object that does not fit the
 * level. Writing copies the live values without checking them; reading starts from the level's
 * fresh state and overwrites it key by key, so whatever the record does not supply keeps its fresh
 * value. The readers run in a fixed order, because some later checks rely on values already read
 * and checked. The first mismatch throws a private exception, which the decoder turns into a fault
 * text, so a half-read game never reaches the caller.
 */
#include "flow/level_record.hpp"

#include <climits>
#include <cmath>
#include <cstdint>
#include <set>

namespace vm::flow {

namespace {

using engine::Row;
using engine::Rows;
using nlohmann::json;

// Rows 0 and 1 of the navigation table stand for level-clip frames that are
// not rooms.
constexpr std::size_t kUnusedNavRows = 2;

// ---------------------------------------------------------------- writing

// Entry 0 is never used, whatever the live table keeps there.
json encode_row(const Row& row) {
  // Starting from an explicit array makes an empty row come out as [] rather than null, which the
  // reader would refuse as not a list. A row holding 7, 1, 0 is written as "", 1, 0.
  json out = json::array();
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (i == 0)
      out.push_back("");
    else
      out.push_back(row[i]);
  }
  return out;
}

// The leading unused rows collapse to one empty text each, whatever their length, so indexes stay
// the same as in the live table. With unused_rows 2, a table of five rows becomes "", "" and three
// encoded rows.
json encode_rows(const Rows& rows, std::size_t unused_rows) {
  json out = json::array();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i < unused_rows)
      out.push_back("");
    else
      out.push_back(encode_row(rows[i]));
  }
  return out;
}

// ---------------------------------------------------------------- reading
//
// The first fault ends the reading: a record is loaded whole or not at all,
// so there is nothing to gain from going on, and the message names exactly
// one place to look at.

struct BadRecord {
  // Not derived from std::exception, so a handler for that type would miss it; the readers below
  // have to run inside the try block of decode_level_record.
  std::string fault;
};

[[noreturn]] void fail(const std::string& where, const std::string& what) {
  throw BadRecord{where + " " + what};
}

std::string kind_of(const json& v) {
  if (v.is_string()) return v.get_ref<const std::string&>().empty() ? "an empty text" : "a text";
  if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
  if (v.is_number_integer()) return std::to_string(v.get<std::int64_t>());
  if (v.is_number()) return "the fraction " + v.dump();
  if (v.is_array()) return "a list";
  if (v.is_object()) return "an object";
  return "null";
}

// Nested calls build the path to the bad entry: a 5 in row 2, place 3 of GME_BTNARR is reported as
// key "GME_BTNARR"[2][3] is 5, not 0 or 1.
std::string at(const std::string& where, std::size_t i) { return where + "[" + std::to_string(i) + "]"; }

// The returned reference points into contents and is good only as long as that object lives and is
// not changed.
const json& member(const json& contents, const char* key) {
  auto it = contents.find(key);
  if (it == contents.end()) fail(std::string("key \"") + key + "\"", "is missing");
  return *it;
}

int to_int(std::int64_t n, const std::string& where) {
  if (n < INT_MIN || n > INT_MAX) fail(where, "is " + std::to_string(n) + ", too large to be a count");
  return static_cast<int>(n);
}

int read_int(const json& v, const std::string& where) {
  if (!v.is_number_integer()) fail(where, "is " + kind_of(v) + ", not a whole number");
  // The library also counts unsigned values as integers, and one above the signed 64-bit range
  // would turn negative in the conversion below: 18446744073709551615 would arrive as -1. Such
  // values are therefore refused while still unsigned.
  if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX))
    fail(where, "is " + v.dump() + ", too large to be a count");
  return to_int(v.get<std::int64_t>(), where);
}

// Both bounds are included. When hi is below lo no value passes, so a level with no items accepts
// only an empty panel.
int read_int_in(const json& v, const std::string& where, int lo, int hi) {
  const int n = read_int(v, where);
  if (n < lo || n > hi)
    fail(where, "is " + std::to_string(n) + ", not " + std::to_string(lo) + " to " + std::to_string(hi));
  return n;
}

int read_bit(const json& v, const std::string& where) {
  const int n = read_int(v, where);
  if (n != 0 && n != 1) fail(where, "is " + std::to_string(n) + ", not 0 or 1");
  return n;
}

// A plain number may have been written with a fraction part by another
// writer; only whole values mean anything here.
int read_number(const json& v, const std::string& where) {
  if (!v.is_number()) fail(where, "is " + kind_of(v) + ", not a number");
  if (v.is_number_integer()) return read_int(v, where);
  const double d = v.get<double>();
  // 3.0 is read as 3, while 3.5 is refused. The range has to be tested before the cast, since
  // converting a double that does not fit an int is undefined behaviour. NaN fails the first
  // comparison and infinity the range test.
  if (d != std::floor(d) || d < INT_MIN || d > INT_MAX) fail(where, "is " + v.dump() + ", not a whole number");
  return static_cast<int>(d);
}

bool read_bool(const json& v, const std::string& where) {
  if (!v.is_boolean()) fail(where, "is " + kind_of(v) + ", not true or false");
  return v.get<bool>();
}

void read_placeholder(const json& v, const std::string& where) {
  if (!v.is_string() || !v.get_ref<const std::string&>().empty())
    fail(where, "is " + kind_of(v) + ", not the empty text that holds the unused first place");
}

const json& read_list(const json& v, const std::string& where) {
  if (!v.is_array()) fail(where, "is " + kind_of(v) + ", not a list");
  return v;
}

const json& read_list_of(const json& v, const std::string& where, std::size_t length) {
  const json& list = read_list(v, where);
  if (list.size() != length)
    fail(where, "has " + std::to_string(list.size()) + " entries where this level has " + std::to_string(length));
  return list;
}

// Unused places take what the level's fresh table holds there.
Row read_bit_row(const json& v, const std::string& where, const Row& fresh) {
  const json& list = read_list_of(v, where, fresh.size());
  // Copying the fresh row gives the result its length and its entry 0; the loop replaces only the
  // places from 1 on.
  Row row = fresh;
  for (std::size_t i = 0; i < fresh.size(); ++i) {
    if (i == 0)
      read_placeholder(list[i], at(where, i));
    else
      row[i] = read_bit(list[i], at(where, i));
  }
  return row;
}

// Each row is measured against the fresh row of the same index, so rows may differ in length
// within one table. Rows below unused_rows are checked to be the empty text and then keep their
// fresh content.
Rows read_bit_rows(const json& v, const std::string& where, const Rows& fresh, std::size_t unused_rows) {
  const json& list = read_list_of(v, where, fresh.size());
  Rows rows = fresh;
  for (std::size_t i = 0; i < fresh.size(); ++i) {
    if (i < unused_rows)
      read_placeholder(list[i], at(where, i));
    else
      rows[i] = read_bit_row(list[i], at(where, i), fresh[i]);
  }
  return rows;
}

// ---------------------------------------------------------------- fitting the level

std::vector<int> read_panel(const json& v, const engine::LevelState& s) {
  // Needs a state whose GME_TOTAL and tables are already read, because items are bounded by the
  // one and checked as picked up through held(). Unlike the tables, this list has no placeholder,
  // so its entry 0 is a real item. Stored order is kept: with both items held, 3, 1 loads as it
  // stands, while 3, 3 fails at entry 1.
  const std::string where = "key \"GME_ARRAY\"";
  const json& list = read_list(v, where);
  std::vector<int> panel;
  std::set<int> seen;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const int item = read_int_in(list[i], at(where, i), 1, s.GME_TOTAL);
    if (!s.held(item)) fail(at(where, i), "is item " + std::to_string(item) + ", which was never picked up");
    if (!seen.insert(item).second) fail(at(where, i), "is item " + std::to_string(item) + " a second time");
    panel.push_back(item);
  }
  return panel;
}

// GME_FRAME must already be within the level's rooms, since it is used unchecked as an index: with
// rooms starting at frame 2, frame 3 looks up rooms[1]. A value of 0 passes for every room.
void check_open_zoom_shot(const engine::LevelState& r, const LevelFit& fit) {
  if (r.GME_TOPCOUNT == 0) return;
  const engine::RoomRange& room = fit.rooms[static_cast<std::size_t>(r.GME_FRAME - engine::kFirstRoomFrame)];
  const int first = room.first, last = room.last;
  if (r.GME_TOPCOUNT < first || r.GME_TOPCOUNT > last)
    fail("key \"GME_TOPCOUNT\"", "is " + std::to_string(r.GME_TOPCOUNT) + ", not 0 or a zoom shot of room frame " +
                                     std::to_string(r.GME_FRAME) + " (" + std::to_string(first) + " to " +
                                     std::to_string(last) + ")");
}

std::string key(const char* name) { return std::string("key \"") + name + "\""; }

void read_counts(const json& c, const LevelFit& fit, engine::LevelState& r) {
  r.SameCount = read_number(member(c, "SameCount"), key("SameCount"));
  r.SAME_HIT_ARR = read_bool(member(c, "SAME_HIT_ARR"), key("SAME_HIT_ARR"));
  r.GME_TOTAL = read_int(member(c, "GME_TOTAL"), key("GME_TOTAL"));
  // An exact match is required, which also makes this value a sound upper bound for the item
  // numbers read later by read_panel.
  if (r.GME_TOTAL != fit.fresh.GME_TOTAL)
    fail(key("GME_TOTAL"), "is " + std::to_string(r.GME_TOTAL) + ", but this level has " +
                               std::to_string(fit.fresh.GME_TOTAL) + " items");
  // Must come before the zoom shot check below, which indexes the rooms by this frame.
  r.GME_FRAME = read_int_in(member(c, "GME_FRAME"), key("GME_FRAME"), engine::kFirstRoomFrame,
                            engine::last_room_frame(fit.rooms));
  r.GME_TOPCOUNT = read_int(member(c, "GME_TOPCOUNT"), key("GME_TOPCOUNT"));
  check_open_zoom_shot(r, fit);
  r.GME_ID = read_int_in(member(c, "GME_ID"), key("GME_ID"), 0, INT_MAX);
}

void read_tables(const json& c, const LevelFit& fit, engine::LevelState& r) {
  const engine::LevelState& f = fit.fresh;
  r.GME_BTNARR = read_bit_rows(member(c, "GME_BTNARR"), key("GME_BTNARR"), f.GME_BTNARR, kUnusedNavRows);
  r.COMPLETE_ARR = read_bit_row(member(c, "COMPLETE_ARR"), key("COMPLETE_ARR"), f.COMPLETE_ARR);
  r.OBJECTTAKE_ARR = read_bit_rows(member(c, "OBJECTTAKE_ARR"), key("OBJECTTAKE_ARR"), f.OBJECTTAKE_ARR, 1);
  r.HIT_ID_ARR = read_bit_row(member(c, "HIT_ID_ARR"), key("HIT_ID_ARR"), f.HIT_ID_ARR);
  r.ZOOM_COMPLETE_ARR =
      read_bit_rows(member(c, "ZOOM_COMPLETE_ARR"), key("ZOOM_COMPLETE_ARR"), f.ZOOM_COMPLETE_ARR, 1);
  // Read last, because the check that an item was picked up asks the state filled in above.
  r.GME_ARRAY = read_panel(member(c, "GME_ARRAY"), r);
}

void read_play(const json& c, SavedGame& g) {
  g.state.GME_STARTED = read_bool(member(c, "GME_STARTED"), key("GME_STARTED"));
  g.state.GME_FINKEY = read_bool(member(c, "GME_FINKEY"), key("GME_FINKEY"));
  g.GameComplete = read_bool(member(c, "GameComplete"), key("GameComplete"));
  g.Score = read_int_in(member(c, "Score"), key("Score"), 0, INT_MAX);
  // 0 is refused because a running countdown never rests there: timerFun puts it back to
  // kCountdownStart in the same tick that brings it to 0, so live values run from 480 down to 1.
  g.TIMECNT = read_int_in(member(c, "TIMECNT"), key("TIMECNT"), 1, kCountdownStart);
}

}  // namespace

LevelFit fit_of(const engine::LevelContent& content) { return {engine::fresh_state(content), content.rooms}; }

// Values go out unchecked, so a state outside the ranges the decoder accepts is written without
// complaint and refused only on loading. A key added here needs a matching read in the decoder, or
// it is silently ignored there.
json encode_level_record(const SavedGame& g) {
  const engine::LevelState& r = g.state;
  return json{{"SameCount", r.SameCount},
              {"SAME_HIT_ARR", r.SAME_HIT_ARR},
              {"GME_TOPCOUNT", r.GME_TOPCOUNT},
              {"GME_TOTAL", r.GME_TOTAL},
              {"GME_FRAME", r.GME_FRAME},
              {"GME_ID", r.GME_ID},
              {"GME_BTNARR", encode_rows(r.GME_BTNARR, kUnusedNavRows)},
              {"GME_ARRAY", r.GME_ARRAY},
              {"COMPLETE_ARR", encode_row(r.COMPLETE_ARR)},
              {"OBJECTTAKE_ARR", encode_rows(r.OBJECTTAKE_ARR, 1)},
              {"HIT_ID_ARR", encode_row(r.HIT_ID_ARR)},
              {"ZOOM_COMPLETE_ARR", encode_rows(r.ZOOM_COMPLETE_ARR, 1)},
              {"GME_STARTED", r.GME_STARTED},
              {"GME_FINKEY", r.GME_FINKEY},
              {"Score", g.Score},
              {"TIMECNT", g.TIMECNT},
              {"GameComplete", g.GameComplete}};
}

RecordCheck decode_level_record(const json& contents, const LevelFit& fit) {
  // Checked first so that a null or a list is named as such instead of being reported as a missing
  // key.
  if (!contents.is_object()) return {std::nullopt, "the record is " + kind_of(contents) + ", not a set of keys"};
  try {
    SavedGame g;
    // The fresh state has to be in place before the readers run, as they overwrite only the fields
    // they read.
    g.state = fit.fresh;
    read_counts(contents, fit, g.state);
    read_tables(contents, fit, g.state);
    read_play(contents, g);
    return {std::move(g), {}};
  } catch (const BadRecord& bad) {
    // The partly filled game is discarded here; the caller gets either a game with an empty fault
    // or no game and the text.
    return {std::nullopt, bad.fault};
  }
}

}  // namespace vm::flow
