// Room "a1": where the level starts and ends. Three places to use an item,
// two dial locks, a counter behind an item and the ball board that opens
// the exit door.
#include <memory>

#include "levels/level1/level1_tables.hpp"
#include "levels/kit/zone_patterns.hpp"

namespace vm::levels::level1 {

using namespace kit;

using engine::ZoneKit;
using engine::ZoneTable;

namespace {

// Item 10 on the sub-zoom uncovers a counter that opens after five presses;
// item 9 lies behind it.
ZoneTable counter_zone(ZoneKit& kit) {
  const puzzles::DialLockTable table = dial_lock_table(6);
  auto lock = std::make_shared<puzzles::DialLock>(table, kit);
  const int solved = table.solved_flag;
  ZoneTable t;
  t.zoom = table.zoom;
  t.closed = room_picture(solved, 9);
  t.inner = {sub_zoom_spot("a1", skip_if(solved, "a4")),
             wait_for_item("a2", skip_if(7, "a4")),
             animation("a3", 7),
             puzzle_panel(table.panel_label, skip_if(solved, table.solved_label),
                          [lock](ZoneKit&, Clip& inner) { lock->arm(inner.shared_from_this()); },
                          engine::Lock::Off),
             success(table.success_label, solved),
             rest(table.solved_label, {9})};
  return t;
}

// Item 11 on the sub-zoom wakes the ball board; with the ball home the zoom
// shot closes by itself (once: flag 10) and its room picture shows the exit
// door opening.
ZoneTable board_zone(ZoneKit& kit) {
  const puzzles::ArrowBallTable table = board_table();
  auto board = std::make_shared<puzzles::ArrowBall>(table, kit);
  auto door = std::make_shared<puzzles::Door>(exit_door_table(), kit);
  auto closing = std::make_shared<puzzles::SelfClosing>(board_closing_table(), kit);
  ZoneTable t;
  t.zoom = table.zoom;
  // The door draws the room picture itself: closed, or open with the door in it.
  t.closed.form = engine::ClosedForm::StopOnly;
  t.closed.then = [door](ZoneKit&, Clip& zoom) { door->show(zoom.child("m7_2")); };
  engine::InnerHook solved = rest(table.solved_label, {});
  solved.lock = engine::Lock::Keep;  // the closing step gives input back
  solved.then = [closing](ZoneKit&, Clip& inner) { closing->run(inner.shared_from_this()); };
  t.inner = {sub_zoom_spot("a1", skip_if(table.solved_flag, "a4")),
             wait_for_item("a2", skip_if(9, "a4")),
             animation("a3", 9),
             puzzle_panel(table.armed_label, skip_if(table.solved_flag, table.solved_label),
                          [board](ZoneKit&, Clip& inner) { board->arm(inner.shared_from_this()); },
                          engine::Lock::Off),
             success(table.success_label, table.solved_flag),
             solved};
  return t;
}

}  // namespace

std::vector<ZoneTable> room1_zones(ZoneKit& kit) {
  return {item_use_zone({.zoom = 1, .main_flag = 1, .pickup = 2, .animation_sets_flag = true}),
          dial_zone(kit, dial_lock_table(2), 3),
          item_use_zone({.zoom = 3, .main_flag = 3, .pickup = 5, .animation_sets_flag = true}),
          dial_zone(kit, dial_lock_table(4), 6),
          item_use_zone({.zoom = 5, .main_flag = 5, .pickup = 8, .animation_sets_flag = false}),
          counter_zone(kit),
          board_zone(kit)};
}

}  // namespace vm::levels::level1
