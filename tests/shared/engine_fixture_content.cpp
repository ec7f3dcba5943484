// The content tables and zone scripts of the fixture level.
#include <memory>

#include "engine/zone_kit.hpp"
#include "puzzles/door.hpp"
#include "puzzles/self_closing.hpp"
#include "tests/shared/engine_fixture.hpp"

namespace vm::test {

namespace {

using engine::ClosedChoice;
using engine::ClosedForm;
using engine::InnerHook;
using engine::Lock;
using engine::Ref;
using engine::ZoneKit;
using engine::ZoneTable;

// Leaves everything but the label at its default, so whatever else a stop needs is added by the
// caller or by the builder wrapped round it.
InnerHook wait(std::string label) {
  InnerHook h;
  h.label = std::move(label);
  return h;
}

// Locks as it starts playing; the hook it plays on to has to release the lock, which is why these
// runs end in opened() or a closing step. Without a flag argument set_flag stays 0.
InnerHook animation(std::string label, int flag = 0) {
  InnerHook h;
  h.label = std::move(label);
  h.plays_on = true;
  h.lock = Lock::On;
  h.set_flag = flag;
  return h;
}

// Takes the hook by value and returns the changed copy, so it can wrap another builder in place.
// The jump is appended, so wrapping twice keeps both entries in order.
InnerHook skipping(InnerHook h, int flag, std::string to) {
  h.skip.push_back({Ref::flag(flag), std::move(to)});
  return h;
}

// Counterpart of animation(): sets Lock::Off and puts the found items on offer. The list may be
// empty, as for the note window, when only the unlocking matters.
InnerHook opened(std::string label, std::vector<int> pickups) {
  InnerHook h = wait(std::move(label));
  h.lock = Lock::Off;
  h.pickups = std::move(pickups);
  return h;
}

// Zoom shot 1: item 1 used on "a1" opens it; item 2 lies inside.
ZoneTable zone1() {
  ZoneTable z;
  z.zoom = 1;
  z.closed.choices = {ClosedChoice{Ref::flag(kZone1Used), "a2", 2}};
  // One flag ties the run together: a2 carries it as set_flag, a1 lists a jump to a3 for it, and
  // the closed picture chooses "a2" by it. A used flag therefore leads past the animation to item
  // 2.
  z.inner = {skipping(wait("a1"), kZone1Used, "a3"), animation("a2", kZone1Used), opened("a3", {2})};
  return z;
}

// Zoom shot 2: two items at once, nothing else.
ZoneTable zone2() {
  ZoneTable z;
  z.zoom = 2;
  z.closed.form = ClosedForm::StopOnly;
  InnerHook a1 = wait("a1");
  a1.pickups = {1, 3};
  z.inner = {a1};
  return z;
}

// Zoom shot 3: a sub-zoom that takes item 3; done state "a3" of the zoom shot.
ZoneTable zone3() {
  ZoneTable z;
  z.zoom = 3;
  z.closed.form = ClosedForm::ZoomFrame;
  z.closed.choices = {ClosedChoice{Ref::flag(kZone3Used), "a3", 0}};
  z.done = engine::DoneState{4, {}};
  InnerHook a1 = skipping(wait("a1"), kZone3Used, "a4");
  a1.click = engine::Click::SubZoom;
  InnerHook a3 = animation("a3", kZone3Used);
  a3.end_subzoom = true;
  // Both a1 and a2 jump to a4 on kZone3Used, so a solved zoom shot skips the sub-zoom entry as
  // well as the place where item 3 is used.
  z.inner = {a1, skipping(wait("a2"), kZone3Used, "a4"), a3, opened("a4", {4})};
  return z;
}

// Zoom shot 4: a lever; once down the zoom shot closes itself and the way
// right from room a2 opens.
ZoneTable zone4(ZoneKit& kit) {
  // Held by shared pointer because the hook's lambda keeps it after this function returns; copies
  // of that lambda share the one object.
  auto closing = std::make_shared<puzzles::SelfClosing>(
      puzzles::SelfClosingTable{4, "a3", kWayOpened, 70, true}, kit);
  ZoneTable z;
  z.zoom = 4;
  z.closed.choices = {ClosedChoice{Ref::flag(kLeverDown), "a2", 0}};
  InnerHook a1 = skipping(wait("a1"), kLeverDown, "a3");
  a1.click = engine::Click::PlayOn;
  InnerHook a3 = wait("a3");
  a3.then = [closing](ZoneKit& k, Clip& inner) {
    // The callback captures k by reference, so the kit must still exist whenever run() calls it.
    closing->run(inner.shared_from_this(), [&k] {
      // Row 3 is room a2, since room n sits on frame n + 1. That row starts with its right button
      // hidden, and this is the one place that shows it.
      k.state().set_button_shown(3, engine::kRightBtn, true);
      k.BTN_VISIBLE_FUN();
    });
  };
  z.inner = {a1, animation("a2", kLeverDown), a3};
  return z;
}

ZoneTable zone5() {
  ZoneTable z;
  z.zoom = 5;
  z.closed.form = ClosedForm::StopOnly;
  InnerHook a1 = wait("a1");
  a1.pickups = {5};
  z.inner = {a1};
  return z;
}

ZoneTable zone6() {
  ZoneTable z;
  z.zoom = 6;
  z.closed.choices = {ClosedChoice{Ref::flag(kZone6Used), "a2", 0}};
  z.inner = {skipping(wait("a1"), kZone6Used, "a3"), animation("a2", kZone6Used), opened("a3", {7, 9})};
  return z;
}

// Zoom shot 7: kept shut until the room target opens it; item 9 unlocks the
// exit, the zoom shot closes itself and the door in its room picture opens.
ZoneTable zone7(ZoneKit& kit) {
  auto closing = std::make_shared<puzzles::SelfClosing>(
      puzzles::SelfClosingTable{7, "a3", kExitClosed, 70, false}, kit);
  auto door = std::make_shared<puzzles::Door>(
      puzzles::DoorTable{7, "door", puzzles::DoorKind::Exit, kExitUnlocked, kExitOpened, "a3", 0}, kit);
  ZoneTable z;
  z.zoom = 7;
  z.closed.form = ClosedForm::StopOnly;
  z.closed.then = [door](ZoneKit&, Clip& zoom) { door->show(zoom.child("m7_2")); };
  InnerHook a1 = skipping(wait("a1"), kExitUnlocked, "a3");
  // Item 8 is offered on a1 and again on a3: with kExitUnlocked set, a1 jumps to a3, and an item
  // left behind would otherwise be out of reach.
  a1.pickups = {8};
  InnerHook a3 = wait("a3");
  a3.pickups = {8};
  a3.then = [closing](ZoneKit&, Clip& inner) { closing->run(inner.shared_from_this()); };
  z.inner = {a1, animation("a2", kExitUnlocked), a3};
  return z;
}

// The room target m8 in room a4: item 2 dropped on it; once done it opens
// zoom shot 7 and arms the room again.
ZoneTable zone8() {
  ZoneTable z;
  z.zoom = 8;
  z.room_target = true;
  InnerHook a3 = animation("a3");
  // Overrides the lock animation() sets, while plays_on stays true so the clip still runs on to
  // a4.
  a3.lock = Lock::Off;
  InnerHook a4 = wait("a4");
  a4.then = [](ZoneKit& k, Clip&) {
    // a4 is also reached through the jump from a1, so the flag is tested and set first and zoom
    // shot 7 is opened here just once.
    if (k.flag(kTargetDone)) return;
    k.set_flag(kTargetDone);
    // Entry 7 of COMPLETE_ARR starts at 1; it is cleared before the call below opens the zoom
    // shot.
    k.state().set_complete(7, false);
    k.ZOOM_CALL_FUN(k.room_clip(4), 7, 7);
  };
  z.inner = {skipping(wait("a1"), kTargetUsed, "a4"), animation("a2"), a3, a4};
  return z;
}

std::vector<engine::WindowTable> windows(ZoneKit&) {
  engine::WindowTable box;
  box.frame = 1;
  box.click_name = "Z_IN_WIN_CLIP_in_1_CLICK";
  InnerHook a1 = skipping(wait("a1"), kBoxOpened, "a3");
  a1.click = engine::Click::PlayOn;
  box.content = {a1, animation("a2", kBoxOpened), opened("a3", {6})};

  engine::WindowTable note;
  note.frame = 2;
  // Unlike the box, this animation sets no flag of its own; kNoteFilled comes with the use record
  // of item 6.
  note.content = {skipping(wait("a1"), kNoteFilled, "a3"), animation("a2"), opened("a3", {})};

  engine::WindowTable seen;
  seen.frame = 3;
  InnerHook view = wait("a1");
  view.set_flag = kNoteSeen;
  seen.content = {view};
  return {box, note, seen};
}

}  // namespace

engine::LevelContent fixture_content() {
  using engine::UseRecord;
  engine::LevelContent c;
  c.level = 1;
  c.store_name = "Vellmoor_fixture";
  c.GME_TOTAL = 10;
  c.flag_count = 13;
  // Counts the zoom shots only. The zone list has an eighth entry, the room target, which the last
  // room range names separately as {8}.
  c.zoom_count = 7;
  c.rooms = {engine::RoomRange{1, 3, {}}, engine::RoomRange{4, 5, {}}, engine::RoomRange{6, 6, {}},
             engine::RoomRange{7, 7, {8}}};
  // Rows are indexed by level clip frame, so rows 0 and 1 are blank and row 2 is room a1. Row 3
  // names "a3" to the right, yet its button starts at 0 until zoom shot 4 closes.
  c.GME_BTNARR = {{}, {}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 1, 1, 0, 0}, {0, 0, 1, 0, 0}};
  c.GME_LBLARR = {{}, {}, {"", "a2", "", "", ""}, {"", "a3", "a1", "", ""}, {"", "a4", "a2", "", ""},
                  {"", "", "a3", "", ""}};
  // Indexed by zoom number with an empty row 0. A row may need several things: zoom shot 6 lists
  // both item 7 and item 9.
  c.completion = {{},
                  {Ref::item(2)},
                  {Ref::item(1), Ref::item(3)},
                  {Ref::item(4)},
                  {Ref::flag(kWayOpened)},
                  {Ref::item(5)},
                  {Ref::item(7), Ref::item(9)},
                  {Ref::flag(kExitUnlocked)}};
  c.COMPLETE_ARR = {0, 0, 0, 0, 0, 0, 0, 1};
  // Indexed by item number, so a record must stay at its item's place. Item 1 opens zoom shot 1,
  // which holds item 2; item 2 works the room target, which opens zoom shot 7, where item 9 is
  // used.
  c.OBJECT_PROC_ARR = {UseRecord::none(),
                       UseRecord::zoom(kZone1Used, 1, "a1"),
                       UseRecord::room(kTargetUsed, 8, "a1", 5),
                       UseRecord::zoom(kZone3Used, 3, "a2"),
                       UseRecord::zoom(kZone6Used, 6, "a1"),
                       UseRecord::none(),
                       UseRecord::window(kNoteFilled, 2, "a1"),
                       UseRecord::none(),
                       UseRecord::none(),
                       UseRecord::zoom(kExitUnlocked, 7, "a1"),
                       UseRecord::none()};
  // Positions match the window frames: item 5 at index 1 goes with the box on frame 1, and row 1
  // of the next table names item 6, which that box holds.
  c.GME_IN_WIN_ARR = {0, 5, 7, 8};
  c.GME_IN_WIN_OBJ_ARR = {{}, {{0}, {6}}, {{1}, {0}}, {{1}, {0}}};
  // Item 10 is in no zoom shot or window, so it has to be listed here to make up the GME_TOTAL of
  // 10.
  c.loose_pickups = {engine::LoosePickup{4, 10}};
  c.exit_flag = kExitOpened;
  // Builds the tables afresh per call, so each kit gets its own door and closing objects. The
  // order follows the zoom numbers.
  c.zones = [](ZoneKit& kit) {
    return std::vector<ZoneTable>{zone1(), zone2(), zone3(), zone4(kit), zone5(), zone6(), zone7(kit), zone8()};
  };
  c.windows = windows;
  return c;
}

}  // namespace vm::test
