// The examine window's three frames: a box whose press opens it on item 19
// (item 1), a case whose press shows the clue of zoom shot 4 (item 10), and a
// card whose look is the clue of zoom shot 12 (item 21).
#include "levels/level3/level3_tables.hpp"
#include "levels/level3/level3_puzzles.hpp"
#include "levels/level3/level3_zones.hpp"

namespace vm::levels::level3 {

using engine::InnerHook;
using engine::WindowTable;
using namespace kit;

namespace {

// "a1" waits for the press on `clickmc`, which records it, or, opened
// before, skips to the open "a3"; "a2" opens it under the input lock.
WindowTable opened_by_press(int frame, int flag, std::vector<int> inside) {
  InnerHook closed = hook("a1");
  closed.skip = skip_if(flag, "a3");
  closed.click = engine::Click::PlayOn;
  closed.click_label = "a2";
  closed.click_flag = flag;
  return {.frame = frame,
          .content = {closed, animation("a2", 0), rest("a3", std::move(inside))},
          .click_name = "Z_in_" + std::to_string(frame) + "_CLIP_CLICK"};
}

WindowTable seen_at_once(int frame, int flag) {
  InnerHook seen = hook("a1");
  seen.set_flag = flag;
  return {.frame = frame, .content = {seen}, .click_name = {}};
}

}  // namespace

std::vector<WindowTable> window_scripts(engine::ZoneKit&) {
  return {opened_by_press(1, 31, {19}),  // item 1: item 19 lies inside
          opened_by_press(2, 32, {}),    // item 10: the code of zoom shot 4
          seen_at_once(3, 33)};          // item 21: the code of zoom shot 12
}

}  // namespace vm::levels::level3
