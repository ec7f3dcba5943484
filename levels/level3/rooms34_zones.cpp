// Rooms "a3" and "a4": where the chain of items begins. Places to use an
// item, two dial locks, a close-up that only has to be seen, two that only
// offer an item, an inner door that opens in the room, and the room target
// that takes an item in the room view and so opens zoom shot 25.
#include <memory>

#include "levels/level3/level3_tables.hpp"
#include "levels/level3/level3_puzzles.hpp"
#include "levels/level3/level3_zones.hpp"

namespace vm::levels::level3 {

using engine::InnerHook;
using engine::Lock;
using engine::Ref;
using engine::ZoneKit;
using engine::ZoneTable;
using namespace kit;

namespace {

// Opening the close-up is the clue of zoom shot 7's buttons, every time.
ZoneTable seen_zone() {
  ZoneTable t;
  t.zoom = 19;
  t.closed.form = engine::ClosedForm::StopOnly;
  InnerHook seen = hook("a1");
  seen.set_flag = 22;
  t.inner = {seen};
  return t;
}

// Nothing to do inside: the close-up offers its item at once.
ZoneTable offer_zone(int zoom, int item) {
  ZoneTable t = zone_frames(zoom, {}, {});
  t.closed.choices = {{Ref::item(item), "a3", 0}};
  InnerHook offered = hook("a1");
  offered.pickups = {item};
  t.inner = {offered};
  return t;
}

// Kept shut from the start; once the room target has done its work the
// closed picture shows item 21 lying there.
ZoneTable late_zone() {
  ZoneTable t = offer_zone(kLateZoom, 21);
  t.closed.then = [](ZoneKit& kit, Clip& zoom) {
    if (kit.held(21)) return;
    if (ClipPtr pic = zoom.child("obj21_0")) pic->set_visible(kit.flag(30));
  };
  return t;
}

// Item 12 on the close-up; the zoom shot then closes by itself and its room
// picture shows the inner door opening on item 18.
ZoneTable door_zone(ZoneKit& kit) {
  auto door = std::make_shared<puzzles::Door>(*kit::by_zoom(puzzles().doors, 21), kit);
  auto closing = std::make_shared<puzzles::SelfClosing>(*kit::by_zoom(puzzles().self_closing, 21), kit);
  ZoneTable t;
  t.zoom = 21;
  t.closed.form = engine::ClosedForm::StopOnly;
  t.closed.then = [door](ZoneKit&, Clip& zoom) { door->show(zoom.child("m21_2")); };
  InnerHook used = hook("a3");
  used.then = [closing](ZoneKit&, Clip& inner) { closing->run(inner.shared_from_this()); };
  t.inner = {wait_for_item("a1", skip_if(24, "a3")), animation("a2", 0), used};
  return t;
}

// The room target m26: item 3 dropped on it in the room view plays it on;
// the first time it comes to rest it opens zoom shot 25 and shows item 21
// in its closed picture.
ZoneTable room_target() {
  InnerHook done = hook("a4");
  done.then = [](ZoneKit& kit, Clip&) {
    if (kit.flag(30)) return;
    kit.set_flag(30);
    kit.state().set_complete(kLateZoom, false);
    if (ClipPtr zoom = kit.zone_clip(kLateZoom))
      if (ClipPtr pic = zoom->child("obj21_0")) pic->set_visible(true);
    const engine::RoomRange room = rooms()[3];
    kit.ZOOM_CALL_FUN(kit.room_clip(4), room.first, room.last);
  };
  InnerHook settled = hook("a3");
  settled.plays_on = true;
  settled.lock = Lock::Off;
  ZoneTable t;
  t.zoom = kRoomTarget;
  t.room_target = true;
  t.inner = {wait_for_item("a1", skip_if(29, "a4")), animation("a2", 0),
             settled, done};
  return t;
}

}  // namespace

std::vector<ZoneTable> rooms34_zones(ZoneKit& kit) {
  return {item_use(14, 17, 10),
          item_use(15, 18, 11),
          item_use(16, 19, 0),  // the clue of zoom shot 22's lock
          item_use(17, 20, 12),
          sub_zoom_dials(kit, 18, 13),
          seen_zone(),
          item_use(20, 23, 14),
          door_zone(kit),
          sub_zoom_dials(kit, 22, 15),
          offer_zone(23, 16),
          item_use(24, 26, 17),
          late_zone(),
          room_target()};
}

}  // namespace vm::levels::level3
