// Level 1's constant tables: navigation, completion conditions, use
// records, examine-window frames and the puzzles' tables.
#include "levels/level1/level1_tables.hpp"

#include "levels/kit/navigation.hpp"
#include "levels/kit/puzzle_forms.hpp"

namespace vm::levels::level1 {

using engine::Ref;
using engine::UseRecord;

// Four rooms in a row; no script changes the way.
engine::Rows GME_BTNARR() { return kit::rooms_in_a_row(4).GME_BTNARR; }
std::vector<std::vector<std::string>> GME_LBLARR() { return kit::rooms_in_a_row(4).GME_LBLARR; }

std::vector<std::vector<Ref>> completion_table() {
  const auto item = [](int i) { return std::vector<Ref>{Ref::item(i)}; };
  const auto flag = [](int f) { return std::vector<Ref>{Ref::flag(f)}; };
  return {{},
          item(2),  item(3),  item(5),  item(6),  item(8),  item(9),  flag(8),    // room "a1": 1 .. 7
          item(1),  item(15), item(14), item(16), flag(4),  item(4),  item(18),  // room "a2": 8 .. 14
          flag(14), item(11), flag(2),  item(12), item(17), item(10),            // room "a3": 15 .. 20
          flag(17), item(19), item(20), item(13), item(7)};                      // room "a4": 21 .. 25
}

std::vector<UseRecord> OBJECT_PROC_ARR() {
  return {UseRecord::none(),
          UseRecord::zoom(1, 1, "a1"),    // item 1
          UseRecord::zoom(19, 15, "a1"),  // item 2
          UseRecord::zoom(22, 18, "a1"),  // item 3
          UseRecord::zoom(3, 3, "a1"),    // item 4
          UseRecord::none(),              // item 5: examined in window frame 3
          UseRecord::zoom(13, 9, "a1"),   // item 6
          UseRecord::zoom(5, 5, "a1"),    // item 7
          UseRecord::none(),              // item 8: examined in window frame 2
          UseRecord::zoom(20, 16, "a1"),  // item 9
          UseRecord::zoom(7, 6, "a2"),    // item 10: inside zoom shot 6's sub-zoom
          UseRecord::zoom(9, 7, "a2"),    // item 11: inside zoom shot 7's sub-zoom
          UseRecord::zoom(12, 8, "a1"),   // item 12
          UseRecord::zoom(21, 17, "a1"),  // item 13
          UseRecord::none(),              // item 14: examined in window frame 1
          UseRecord::zoom(15, 11, "a1"),  // item 15
          UseRecord::zoom(30, 25, "a2"),  // item 16: inside zoom shot 25's sub-zoom
          UseRecord::zoom(16, 12, "a1"),  // item 17
          UseRecord::zoom(28, 24, "a1"),  // item 18
          UseRecord::zoom(23, 19, "a1"),  // item 19
          UseRecord::zoom(34, 9, "a3")};  // item 20: zoom shot 9's second wait
}

std::vector<int> GME_IN_WIN_ARR() { return {0, 14, 8, 5}; }

std::vector<engine::CollectRule> GME_IN_WIN_OBJ_ARR() {
  // Kind 1 never holds: no examined item of this level leaves the panel by
  // what is taken out of it.
  const engine::CollectRule never{{1}, {0}};
  return {{}, never, never, never};
}

const PuzzleTables& puzzle_tables() {
  static const PuzzleTables tables = [] {
    PuzzleTables t;
    t.Z2_FIN_ARR = {6, 2, 4};
    t.Z4_FIN_ARR = {2, 1, 2, 1, 2, 1, 2, 1, 2};
    t.Z6_FIN_ARR = {6};
    t.Z10_FIN_ARR = {1, 2, 3};
    t.Z13_FIN_ARR = {4, 2};
    t.Z14_FIN_ARR = {4, 1, 5, 3, 2, 3};
    t.Z22_FIN_ARR = {1, 2, 1, 2};
    t.Z20_ORDER_ARR = {1, 1, 1, 2, 2, 2};
    t.Z_25_CLIP_frmArr = {1, 2, 3, 4, 5};
    t.Z_25_CLIP_nextArr = {{4}, {4, 5}, {5}, {1, 2}, {2, 3}};
    t.Z25_FIN_ARR = {5, 3, 4, 2, 1};
    //        spot:  1    2    3    4    5    6
    t.Arr = {{{}, {1}, {4}, {}, {6}, {}},   // Arr1, arrow d1
             {{}, {3}, {}, {5}, {}, {}},    // Arr2, arrow d2
             {{2}, {}, {}, {3}, {}, {5}},   // Arr3, arrow d3
             {{}, {}, {2}, {}, {}, {}}};    // Arr4, arrow d4
    t.CrtArr = 6;
    t.glow = kit::green_glow(6, 5);
    return t;
  }();
  return tables;
}

}  // namespace vm::levels::level1
