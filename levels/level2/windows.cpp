// The examine window's six frames: two that are clues by being seen, one
// that takes an item dropped on it, and three whose spot opens them, two of
// which hold an item that takes the frame's own item's place in the panel.
#include "levels/level2/level2_tables.hpp"
#include "levels/level2/zone_forms.hpp"

namespace vm::levels::level2 {

using engine::InnerHook;
using engine::WindowTable;

namespace {

WindowTable script_of(const WindowFrame& w) {
  WindowTable t;
  t.frame = w.frame;
  t.click_name = "Z_in_" + std::to_string(w.frame) + "_CLIP_CLICK";
  InnerHook first;
  first.label = "a1";
  switch (w.kind) {
    case WindowFrame::Kind::Seen:
      first.set_flag = w.flag;
      t.content = {first};
      break;
    case WindowFrame::Kind::ItemDropped:
      // Waits for the item; its use record names this frame and sets the flag.
      t.content = {wait_for_item("a1", skip_if(w.flag, "a3")), animation("a2", 0), rest("a3", {})};
      break;
    case WindowFrame::Kind::Pressed:
      first.skip = skip_if(w.flag, "a3");
      first.click = engine::Click::PlayOn;
      first.click_label = "a2";
      first.click_flag = w.flag;
      t.content = {first, animation("a2", 0), rest("a3", w.pickup > 0 ? std::vector<int>{w.pickup} : std::vector<int>{})};
      break;
  }
  return t;
}

}  // namespace

std::vector<WindowTable> window_scripts(engine::ZoneKit&) {
  std::vector<WindowTable> scripts;
  for (const WindowFrame& w : window_frames()) scripts.push_back(script_of(w));
  return scripts;
}

}  // namespace vm::levels::level2
