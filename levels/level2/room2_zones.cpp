// Room "a2": two places to use an item, an item lying in a close-up, a
// place whose item wakes a second animation (the clue of the exit), four
// dial locks behind further close-ups and the exit: a dial lock whose
// opening opens the door in the room.
#include <memory>

#include "levels/level2/zone_forms.hpp"

namespace vm::levels::level2 {

using engine::InnerHook;
using engine::Ref;
using engine::ZoneKit;
using engine::ZoneTable;

namespace {

// The close-up only holds item 11; seen from the room it is done once the
// item is held.
ZoneTable lying_item_zone() {
  ZoneTable t = zone_frames(14, {}, {});
  t.closed.choices = {{Ref::item(11), "a3", 0}};
  InnerHook lying;
  lying.label = "a1";
  lying.pickups = pickups_of(14);
  t.inner = {lying};
  return t;
}

// The lock in the sub-zoom; once open the close-up closes itself and the
// closed zoom shot's room picture shows the exit door opening.
ZoneTable exit_zone(ZoneKit& kit) {
  const puzzles::DialLockTable table = dial_lock(19);
  auto lock = std::make_shared<puzzles::DialLock>(table, kit);
  auto door = std::make_shared<puzzles::Door>(*kit::by_zoom(puzzles().doors, 19), kit);
  auto closing = std::make_shared<puzzles::SelfClosing>(self_closing(19), kit);
  const int solved = table.solved_flag;
  ZoneTable t;
  t.zoom = 19;
  t.closed.form = engine::ClosedForm::StopOnly;
  t.closed.then = [door](ZoneKit&, Clip& zoom) { door->show(zoom.child("m19_2")); };
  InnerHook opened;
  opened.label = table.solved_label;
  opened.then = [closing](ZoneKit&, Clip& inner) { closing->run(inner.shared_from_this()); };
  t.inner = {sub_zoom_spot("a1", skip_if(solved, table.solved_label)),
             puzzle_panel(table.panel_label, skip_if(solved, table.solved_label), arms(lock)),
             success(table.success_label, solved), opened};
  return t;
}

}  // namespace

std::vector<ZoneTable> room2_zones(ZoneKit& kit) {
  return {item_use_zone(11),     dial_zone(kit, 12), dial_zone(kit, 13),
          lying_item_zone(),     item_use_zone(15),  kit::second_animation_zone(16, use_flag(16), 17),
          dial_zone(kit, 17),    dial_zone(kit, 18), exit_zone(kit)};
}

}  // namespace vm::levels::level2
