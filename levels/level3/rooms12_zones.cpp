// Rooms "a1" and "a2": where the level ends. Places to use an item, three
// dial locks behind a further close-up, an item used inside a sub-zoom, and
// the button lock whose opening closes its zoom shot and opens the exit door.
#include <memory>

#include "levels/level3/level3_tables.hpp"
#include "levels/level3/zone_shapes.hpp"

namespace vm::levels::level3 {

using engine::Lock;
using engine::Ref;
using engine::ZoneKit;
using engine::ZoneTable;
using patterns::skip_if;

namespace {

// Item 8 is used inside the sub-zoom opened by the close-up's spot; item 1
// lies behind it.
ZoneTable sub_zoom_use_zone() {
  ZoneTable t = zone(1);
  done_frame(t, Ref::flag(1), 1);
  t.inner = {patterns::sub_zoom_spot("a1", skip_if(1, "a4")),
             patterns::wait_for_item("a2", skip_if(1, "a4")),
             patterns::success("a3", 0),
             patterns::rest("a4", {1})};
  return t;
}

// Item 9 wakes the close-up; its spot opens the sub-zoom with nine buttons.
// Pressed in their order (once zoom shot 19 has been seen), they close the
// zoom shot by itself, and its room picture shows the exit door opening.
ZoneTable exit_zone(ZoneKit& kit) {
  auto buttons = std::make_shared<puzzles::OrderedPressLock>(button_lock_table(), kit);
  auto door = std::make_shared<puzzles::Door>(exit_door_table(), kit);
  auto closing = std::make_shared<puzzles::SelfClosing>(exit_closing_table(), kit);
  ZoneTable t = zone(7);
  // The door draws the room picture itself: closed, or open with the door in it.
  t.closed.form = engine::ClosedForm::StopOnly;
  t.closed.then = [door](ZoneKit&, Clip& zoom) { door->show(zoom.child("m7_2")); };
  engine::InnerHook woken = patterns::sub_zoom_spot("a3", skip_if(8, "a6"));
  woken.lock = Lock::Off;
  woken.click_label = "a4";
  engine::InnerHook solved = patterns::rest("a6", {});
  solved.lock = Lock::Keep;  // held until the door has opened the way to the final page
  solved.then = [closing](ZoneKit&, Clip& inner) { closing->run(inner.shared_from_this()); };
  t.inner = {patterns::wait_for_item("a1", skip_if(7, "a3")),
             patterns::animation("a2", 0),
             woken,
             patterns::puzzle_panel("a4", skip_if(8, "a6"),
                                  [buttons](ZoneKit&, Clip& inner) { buttons->arm(inner.shared_from_this()); }),
             patterns::success("a5", 8),
             solved};
  return t;
}

}  // namespace

std::vector<ZoneTable> rooms12_zones(ZoneKit& kit) {
  return {sub_zoom_use_zone(),
          item_use_zone({.zoom = 2, .main_flag = 2, .pickup = 2}),
          item_use_zone({.zoom = 3, .main_flag = 3, .pickup = 3}),
          dial_zone(kit, dial_lock_table(4), 20),
          item_use_zone({.zoom = 5, .main_flag = 5, .pickup = 4}),
          item_use_zone({.zoom = 6, .main_flag = 6}),  // the clue of zoom shot 13's lock
          exit_zone(kit),
          item_use_zone({.zoom = 8, .main_flag = 11, .pickup = 5}),
          item_use_zone({.zoom = 9, .main_flag = 12}),  // the clue of zoom shot 18's lock
          item_use_zone({.zoom = 10, .main_flag = 13, .pickup = 6}),
          item_use_zone({.zoom = 11, .main_flag = 14, .pickup = 7}),
          dial_zone(kit, dial_lock_table(12), 8),
          dial_zone(kit, dial_lock_table(13), 9)};
}

}  // namespace vm::levels::level3
