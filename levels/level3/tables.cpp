// Level 3's constant tables: rooms and navigation, completion conditions,
// use records, examine-window frames and the puzzles' tables.
#include "levels/level3/level3_tables.hpp"

#include "levels/kit/navigation.hpp"

namespace vm::levels::level3 {

using engine::Ref;
using engine::UseForm;
using engine::UseRecord;
using engine::UseTarget;

namespace {

UseRecord in_zoom(UseTarget t) { return {UseForm::Zoom, {std::move(t)}}; }
UseRecord in_room(UseTarget t) { return {UseForm::Room, {std::move(t)}}; }

}  // namespace

// Four rooms in a row; no script changes the way.
engine::Rows GME_BTNARR() { return kit::rooms_in_a_row(4).GME_BTNARR; }
std::vector<std::vector<std::string>> GME_LBLARR() { return kit::rooms_in_a_row(4).GME_LBLARR; }

std::vector<engine::RoomRange> rooms() {
  return {engine::RoomRange{.first = 1, .last = 7, .extra_zones = {}},
          engine::RoomRange{.first = 8, .last = 13, .extra_zones = {}},
          engine::RoomRange{.first = 14, .last = 18, .extra_zones = {}},
          engine::RoomRange{.first = 19, .last = 25, .extra_zones = {kRoomTarget}}};
}

std::vector<std::vector<Ref>> completion_table() {
  const auto item = [](int i) { return std::vector<Ref>{Ref::item(i)}; };
  const auto flag = [](int f) { return std::vector<Ref>{Ref::flag(f)}; };
  return {{},
          item(1),  item(2),  item(3),  item(20), item(4),  flag(16), flag(8),  // room "a1": 1 .. 7
          item(5),  flag(21), item(6),  item(7),  item(8),  item(9),            // room "a2": 8 .. 13
          item(10), item(11), flag(25), item(12), item(13),                     // room "a3": 14 .. 18
          flag(8),  item(14), flag(24), item(15), item(16), item(17), item(21)};  // room "a4": 19 .. 25
}

engine::Row COMPLETE_ARR() {
  engine::Row cells(static_cast<std::size_t>(kZoomShots + 1), 0);
  cells[kLateZoom] = 1;  // opened by the room target
  return cells;
}

std::vector<UseRecord> OBJECT_PROC_ARR() {
  return {UseRecord::none(),
          UseRecord::none(),                                        // item 1: examined in window frame 1
          in_zoom({.flag = 11, .place = 8, .label = "a1"}),         // item 2
          in_room({.flag = 29, .place = kRoomTarget, .label = "a1", .frame = 5}),  // item 3: on m26 in room "a4"
          in_zoom({.flag = 13, .place = 10, .label = "a1"}),        // item 4
          in_zoom({.flag = 19, .place = 16, .label = "a1"}),        // item 5
          in_zoom({.flag = 20, .place = 17, .label = "a1"}),        // item 6
          in_zoom({.flag = 26, .place = 24, .label = "a1"}),        // item 7
          in_zoom({.flag = 1, .place = 1, .label = "a2"}),          // item 8: inside zoom shot 1's sub-zoom
          in_zoom({.flag = 7, .place = 7, .label = "a1"}),          // item 9
          UseRecord::none(),                                        // item 10: examined in window frame 2
          in_zoom({.flag = 14, .place = 11, .label = "a1"}),        // item 11
          in_zoom({.flag = 24, .place = 21, .label = "a1"}),        // item 12
          in_zoom({.flag = 6, .place = 6, .label = "a1"}),          // item 13
          in_zoom({.flag = 12, .place = 9, .label = "a1"}),         // item 14
          in_zoom({.flag = 5, .place = 5, .label = "a1"}),          // item 15
          in_zoom({.flag = 17, .place = 14, .label = "a1"}),        // item 16
          in_zoom({.flag = 2, .place = 2, .label = "a1"}),          // item 17
          in_zoom({.flag = 3, .place = 3, .label = "a1"}),          // item 18
          in_zoom({.flag = 23, .place = 20, .label = "a1"}),        // item 19
          in_zoom({.flag = 18, .place = 15, .label = "a1"}),        // item 20
          UseRecord::none()};                                       // item 21: examined in window frame 3
}

std::vector<int> GME_IN_WIN_ARR() { return {0, 1, 10, 21}; }

std::vector<engine::CollectRule> GME_IN_WIN_OBJ_ARR() {
  const engine::CollectRule never{.kinds = {1}, .refs = {0}};
  return {{},
          {.kinds = {0}, .refs = {19}},  // item 1 leaves once item 19 is taken out of it
          never, never};
}

}  // namespace vm::levels::level3
