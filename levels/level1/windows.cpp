// The examine window's three frames: two items that open with a press to
// show a code, and one whose look is the code.
#include "levels/level1/level1_tables.hpp"
#include "levels/kit/zone_patterns.hpp"

namespace vm::levels::level1 {

using namespace kit;

using engine::InnerHook;
using engine::WindowTable;

namespace {

// "a1" waits for the press on `clickmc` (or, opened before, skips to the
// open "a3"); "a2" opens it under the input lock and records it.
WindowTable opened_by_press(int frame, int flag) {
  InnerHook closed;
  closed.label = "a1";
  closed.skip = skip_if(flag, "a3");
  closed.click = engine::Click::PlayOn;
  closed.click_label = "a2";
  InnerHook open = rest("a3", {});
  WindowTable w;
  w.frame = frame;
  w.content = {closed, animation("a2", flag), open};
  w.click_name = "Z_IN_WIN_CLIP_in_" + std::to_string(frame) + "_CLICK";
  return w;
}

WindowTable seen_at_once(int frame, int flag) {
  InnerHook seen;
  seen.label = "a1";
  seen.set_flag = flag;
  WindowTable w;
  w.frame = frame;
  w.content = {seen};
  return w;
}

}  // namespace

std::vector<WindowTable> window_scripts(engine::ZoneKit&) {
  return {opened_by_press(1, 31),   // item 14: the order of zoom shot 20's buttons
          opened_by_press(2, 32),   // item 8: the code of zoom shot 14
          seen_at_once(3, 33)};     // item 5: the code of zoom shot 22
}

}  // namespace vm::levels::level1
