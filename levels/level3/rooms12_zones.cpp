// Rooms "a1" and "a2": where the level ends. Places to use an item, three
// dial locks behind a further close-up, an item used inside a sub-zoom, and
// the button lock whose opening closes its zoom shot and opens the exit door.
#include <memory>

#include "levels/level3/level3_tables.hpp"
#include "levels/level3/level3_puzzles.hpp"
#include "levels/level3/level3_zones.hpp"

namespace vm::levels::level3 {

using engine::Lock;
using engine::Ref;
using engine::ZoneKit;
using engine::ZoneTable;
using namespace kit;

namespace {

// Item 8 is used inside the sub-zoom opened by the close-up's spot; item 1
// lies behind it.
ZoneTable sub_zoom_use_zone() {
  ZoneTable t = zone_frames(1, {{1, "a3"}}, {1});
  t.inner = {sub_zoom_spot("a1", skip_if(1, "a4")),
             wait_for_item("a2", skip_if(1, "a4")),
             success("a3", 0),
             rest("a4", {1})};
  return t;
}

// Item 9 wakes the close-up; its spot opens the sub-zoom with nine buttons.
// Pressed in their order (once zoom shot 19 has been seen), they close the
// zoom shot by itself, and its room picture shows the exit door opening.
ZoneTable exit_zone(ZoneKit& kit) {
  auto buttons = std::make_shared<puzzles::OrderedPressLock>(puzzles().ordered_press_locks.at(0), kit);
  auto door = std::make_shared<puzzles::Door>(*kit::by_zoom(puzzles().doors, 7), kit);
  auto closing = std::make_shared<puzzles::SelfClosing>(*kit::by_zoom(puzzles().self_closing, 7), kit);
  ZoneTable t;
  t.zoom = 7;
  // The door draws the room picture itself: closed, or open with the door in it.
  t.closed.form = engine::ClosedForm::StopOnly;
  // Its "horn" shows the horn standing in the gate once it has been placed.
  t.closed.then = [door](ZoneKit& zones, Clip& zoom) {
    ClipPtr picture = zoom.child("m7_2");
    door->show(picture);
    if (ClipPtr horn = picture ? picture->child("horn") : nullptr) horn->set_visible(zones.flag(7));
  };
  engine::InnerHook woken = sub_zoom_spot("a3", skip_if(8, "a6"));
  woken.lock = Lock::Off;
  woken.click_label = "a4";
  engine::InnerHook solved = rest("a6", {});
  solved.lock = Lock::Keep;  // held until the door has opened the way to the final page
  solved.then = [closing](ZoneKit&, Clip& inner) { closing->run(inner.shared_from_this()); };
  t.inner = {wait_for_item("a1", skip_if(7, "a3")),
             animation("a2", 0),
             woken,
             puzzle_panel("a4", skip_if(8, "a6"),
                                  [buttons](ZoneKit&, Clip& inner) { buttons->arm(inner.shared_from_this()); }),
             success("a5", 8),
             solved};
  return t;
}

}  // namespace

std::vector<ZoneTable> rooms12_zones(ZoneKit& kit) {
  return {sub_zoom_use_zone(),
          item_use(2, 2, 2),
          item_use(3, 3, 3),
          sub_zoom_dials(kit, 4, 20),
          item_use(5, 5, 4),
          item_use(6, 6, 0),  // the clue of zoom shot 13's lock
          exit_zone(kit),
          item_use(8, 11, 5),
          item_use(9, 12, 0),  // the clue of zoom shot 18's lock
          item_use(10, 13, 6),
          item_use(11, 14, 7),
          sub_zoom_dials(kit, 12, 8),
          sub_zoom_dials(kit, 13, 9)};
}

}  // namespace vm::levels::level3
