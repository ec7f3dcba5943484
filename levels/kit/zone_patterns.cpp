/*
 * Turns a few numbers and labels into the tables the engine plays a zone from. Each hook builder
 * starts from the same labelled hook and sets just the fields its kind of stop needs. The zone
 * builders chain these hooks in label order, and one flag ties a zone together: it brings up the
 * room picture and sends the waits ahead to the final rest.
 */
#include "levels/kit/zone_patterns.hpp"

#include <memory>
#include <utility>

namespace vm::levels::kit {

using engine::InnerHook;
using engine::Lock;
using engine::Ref;

namespace {

InnerHook labelled(const std::string& label, Skips skips) {
  InnerHook h;
  h.label = label;
  h.skip = std::move(skips);
  return h;
}

}  // namespace

Skips skip_if(int flag, const std::string& label) { return {{Ref::flag(flag), label}}; }

InnerHook wait_for_item(const std::string& label, Skips skips, Lock lock) {
  InnerHook h = labelled(label, std::move(skips));
  h.lock = lock;
  return h;
}

InnerHook sub_zoom_spot(const std::string& label, Skips skips) {
  InnerHook h = labelled(label, std::move(skips));
  h.click = engine::Click::SubZoom;
  h.click_label = "a2";
  return h;
}

InnerHook animation(const std::string& label, int flag) {
  InnerHook h = labelled(label, {});
  h.plays_on = true;
  h.lock = Lock::On;
  h.set_flag = flag;
  return h;
}

InnerHook success(const std::string& label, int flag) {
  // Being an animation first, this takes the input lock, so a later hook has to give it back.
  InnerHook h = animation(label, flag);
  h.end_subzoom = true;
  return h;
}

InnerHook rest(const std::string& label, std::vector<int> pickups) {
  InnerHook h = labelled(label, {});
  h.lock = Lock::Off;
  h.pickups = std::move(pickups);
  return h;
}

InnerHook puzzle_panel(const std::string& label, Skips skips, engine::HookStep arm, Lock lock) {
  InnerHook h = labelled(label, std::move(skips));
  h.lock = lock;
  h.then = std::move(arm);
  return h;
}

engine::ClosedState room_picture(int flag, int item) {
  engine::ClosedState s;
  s.form = engine::ClosedForm::RoomPicture;
  s.choices = {{Ref::flag(flag), "a2", item}};
  return s;
}

engine::ZoneTable item_use_zone(const ItemUseZone& z) {
  engine::ZoneTable t;
  t.zoom = z.zoom;
  t.closed = room_picture(z.main_flag, z.pickup);
  // With main_flag 1 and pickup 2, "a1" skips to "a3" once flag 1 is set and "a3" offers {2}. A
  // pickup of 0 becomes an empty list, not an item 0.
  t.inner = {wait_for_item("a1", skip_if(z.main_flag, "a3")),
             animation("a2", z.animation_sets_flag ? z.main_flag : 0),
             rest("a3", z.pickup > 0 ? std::vector<int>{z.pickup} : std::vector<int>{})};
  return t;
}

engine::ZoneTable dial_zone(engine::ZoneKit& kit, const puzzles::DialLockTable& table, int pickup) {
  // Shared because the arming step below captures it: the lock lives as long as that hook.
  auto lock = std::make_shared<puzzles::DialLock>(table, kit);
  const int solved = table.solved_flag;
  engine::ZoneTable t;
  t.zoom = table.zoom;
  t.closed = room_picture(solved, pickup);
  // The labels are fixed here, so the table has to name "a2", "a3" and "a4" as its panel, success
  // and solved labels.
  t.inner = {sub_zoom_spot("a1", skip_if(solved, "a4")),
             puzzle_panel("a2", skip_if(solved, "a4"),
                          [lock](engine::ZoneKit&, Clip& inner) { lock->arm(inner.shared_from_this()); }),
             success("a3", solved), rest("a4", {pickup})};
  return t;
}

}  // namespace vm::levels::kit
