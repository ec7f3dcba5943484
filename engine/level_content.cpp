/*
 * Checks a level description, builds the state a game starts from and maps between rooms, zones
 * and level-clip frames. check_content passes one message list through the separate checks, so a
 * single call can report several problems. fresh_state does no checking of its own and relies on
 * sound numbers in the content. Rooms count from 1 but sit at index room - 1, while the tables by
 * item, flag and zoom shot leave entry 0 unused.
 */
#include "engine/level_content.hpp"

#include <string>

#include "engine/clip_find.hpp"

namespace vm::engine {

namespace {

using Problems = std::vector<std::string>;

std::string num(int n) { return std::to_string(n); }

// The wanted count leaves out the unused entry 0, so a level with 20 items needs a table of 21.
void check_size(Problems& out, const char* table, std::size_t have, int want) {
  if (static_cast<int>(have) != want + 1)
    out.push_back(std::string(table) + " has " + num(static_cast<int>(have)) + " entries, the level needs " +
                  num(want + 1) + " (entry 0 unused)");
}

void check_ref(Problems& out, const LevelContent& c, const std::string& where, const Ref& r) {
  const bool item = r.kind == Ref::Kind::Item;
  const int limit = item ? c.GME_TOTAL : c.flag_count;
  // Number 0 is refused as well, since it would point at the unused entry.
  if (r.number < 1 || r.number > limit)
    out.push_back(where + " names " + (item ? "item " : "flag ") + num(r.number) + ", the level has " +
                  num(limit) + (item ? " items" : " flags"));
}

void check_rooms(Problems& out, const LevelContent& c) {
  if (c.rooms.empty()) out.push_back("the level has no rooms");
  // Ranges must follow each other without gap or overlap. Rooms 1 to 4 and 5 to 9 move next to 5
  // and then 10, so the level must have 9 zoom shots. Extra zones take no part in this count.
  int next = 1;
  for (std::size_t k = 0; k < c.rooms.size(); ++k) {
    const RoomRange& r = c.rooms[k];
    if (r.first != next || r.last < r.first)
      out.push_back("room a" + num(static_cast<int>(k) + 1) + " arms zoom shots " + num(r.first) + " to " + num(r.last) +
                    ", expected a range starting at " + num(next));
    // Going on from the range as given reports a gap once: after 1 to 4 and 6 to 9, a third room
    // starting at 10 is accepted.
    next = r.last + 1;
  }
  if (next - 1 != c.zoom_count)
    out.push_back("the rooms arm " + num(next - 1) + " zoom shots, the level has " + num(c.zoom_count));
}

bool names_room(const LevelContent& c, const std::string& label) {
  for (std::size_t k = 1; k <= c.rooms.size(); ++k)
    if (label == numbered_name("a", static_cast<int>(k))) return true;
  return false;
}

void check_navigation(Problems& out, const LevelContent& c) {
  const int last = last_room_frame(c.rooms);
  const std::size_t rows = static_cast<std::size_t>(last + 1);
  if (c.GME_BTNARR.size() != rows || c.GME_LBLARR.size() != rows) {
    out.push_back("GME_BTNARR and GME_LBLARR need rows 0 to " + num(last) + " (0 and 1 unused)");
    // The loop below indexes both tables up to the last room frame, so a wrong row count has to
    // stop the check here.
    return;
  }
  for (int f = kFirstRoomFrame; f <= last; ++f) {
    if (c.GME_BTNARR[f].size() != 5 || c.GME_LBLARR[f].size() != 5) {
      out.push_back("navigation row " + num(f) + " needs columns 0 to 4 (0 unused)");
      continue;
    }
    for (int b = kRightBtn; b <= kLeftBtn; ++b) {
      const std::string& target = c.GME_LBLARR[f][b];
      // Only a button shown at the start needs a real room as its target; one that is hidden may
      // carry an empty label.
      if (c.GME_BTNARR[f][b] == 1 && !names_room(c, target))
        out.push_back("navigation row " + num(f) + " shows button " + num(b) + " leading to '" + target +
                      "', which is no room");
    }
  }
}

void check_uses(Problems& out, const LevelContent& c) {
  for (std::size_t i = 1; i < c.OBJECT_PROC_ARR.size(); ++i) {
    const UseRecord& u = c.OBJECT_PROC_ARR[i];
    // An item that cannot be dragged may go without targets. Any other form without one could
    // never be used.
    if (u.form != UseForm::None && u.targets.empty())
      out.push_back("use record of item " + num(static_cast<int>(i)) + " has no target");
    for (const UseTarget& t : u.targets)
      check_ref(out, c, "use record of item " + num(static_cast<int>(i)), Ref::flag(t.flag));
  }
}

void check_windows(Problems& out, const LevelContent& c) {
  if (c.GME_IN_WIN_OBJ_ARR.size() != c.GME_IN_WIN_ARR.size())
    out.push_back("GME_IN_WIN_OBJ_ARR needs one rule per window frame of GME_IN_WIN_ARR");
  for (std::size_t k = 1; k < c.GME_IN_WIN_ARR.size(); ++k)
    check_ref(out, c, "window frame " + num(static_cast<int>(k)), Ref::item(c.GME_IN_WIN_ARR[k]));
  for (const CollectRule& r : c.GME_IN_WIN_OBJ_ARR)
    if (r.kinds.size() != r.refs.size()) out.push_back("a collect-inside rule has lists of different lengths");
}

}  // namespace

std::vector<std::string> check_content(const LevelContent& c) {
  Problems out;
  if (c.GME_TOTAL < 1) out.push_back("the level has no items");
  check_rooms(out, c);
  check_navigation(out, c);
  check_size(out, "the completion table", c.completion.size(), c.zoom_count);
  check_size(out, "COMPLETE_ARR", c.COMPLETE_ARR.size(), c.zoom_count);
  check_size(out, "OBJECT_PROC_ARR", c.OBJECT_PROC_ARR.size(), c.GME_TOTAL);
  // The bound is the table's real size, not zoom_count, so a table already reported as too short
  // is not read past its end.
  for (std::size_t n = 1; n < c.completion.size(); ++n)
    for (const Ref& r : c.completion[n]) check_ref(out, c, "completion of zoom shot " + num(static_cast<int>(n)), r);
  check_uses(out, c);
  check_windows(out, c);
  // Zero stands for a level without an exit flag and is therefore not checked as a reference.
  if (c.exit_flag != 0) check_ref(out, c, "the exit flag", Ref::flag(c.exit_flag));
  return out;
}

LevelState fresh_state(const LevelContent& c) {
  LevelState s;
  s.GME_TOTAL = c.GME_TOTAL;
  s.GME_BTNARR = c.GME_BTNARR;
  s.HIT_ID_ARR.assign(static_cast<std::size_t>(c.flag_count + 1), 0);
  s.COMPLETE_ARR = c.COMPLETE_ARR;
  s.OBJECTTAKE_ARR.assign(static_cast<std::size_t>(c.GME_TOTAL + 1), Row{0, 0});
  s.OBJECTTAKE_ARR[0] = Row{};
  s.ZOOM_COMPLETE_ARR.assign(c.completion.size(), Row{});
  // The values are asked of s itself, so the flag and item tables above must be sized before this
  // loop.
  for (std::size_t n = 1; n < c.completion.size(); ++n) {
    // The leading 0 fills the unused entry, which puts the first reference's value at index 1. A
    // condition of two references, neither met, gives {0, 0, 0}.
    Row values{0};
    for (const Ref& r : c.completion[n])
      values.push_back(r.kind == Ref::Kind::Item ? (s.held(r.number) ? 1 : 0) : (s.flag(r.number) ? 1 : 0));
    s.ZOOM_COMPLETE_ARR[n] = std::move(values);
  }
  return s;
}

// The armed range comes first, then the extras: 5 to 7 with extra zone 14 gives 5, 6, 7, 14. A
// room number outside the level gives an empty list.
std::vector<int> room_zones(const LevelContent& c, int room) {
  std::vector<int> out;
  if (room < 1 || room > static_cast<int>(c.rooms.size())) return out;
  const RoomRange& r = c.rooms[static_cast<std::size_t>(room - 1)];
  for (int n = r.first; n <= r.last; ++n) out.push_back(n);
  out.insert(out.end(), r.extra_zones.begin(), r.extra_zones.end());
  return out;
}

// Extra zones count as belonging to their room. If two rooms listed the same zone, the lower room
// number would be returned.
int room_of(const LevelContent& c, int n) {
  for (int k = 1; k <= static_cast<int>(c.rooms.size()); ++k)
    for (int z : room_zones(c, k))
      if (z == n) return k;
  return 0;
}

// With rooms starting on frame 2, four rooms end on frame 5. Without rooms the result lies one
// before the first room frame, so is_room_frame is false for every frame.
int last_room_frame(const std::vector<RoomRange>& rooms) {
  return kFirstRoomFrame + static_cast<int>(rooms.size()) - 1;
}

bool is_room_frame(const std::vector<RoomRange>& rooms, int frame) {
  return frame >= kFirstRoomFrame && frame <= last_room_frame(rooms);
}

}  // namespace vm::engine
