/*
 * Builds whole zone tables for item uses and dial locks. Both builders start from an empty table,
 * set its done frame, then list the hooks of the close-up. One flag drives both halves: it brings
 * up the done frame outside and skips the finished hooks inside, so the two agree.
 */
#include "levels/level3/zone_shapes.hpp"

#include <memory>


namespace vm::levels::level3 {

using engine::Ref;
using patterns::skip_if;

engine::InnerHook hook(const std::string& label) {
  engine::InnerHook h;
  h.label = label;
  return h;
}

engine::ZoneTable zone(int n) {
  engine::ZoneTable t;
  t.zoom = n;
  return t;
}

void done_frame(engine::ZoneTable& t, Ref when, int item) {
  t.closed.form = engine::ClosedForm::ZoomFrame;
  t.closed.choices = {{.when = when, .label = "a3"}};
  t.done = engine::DoneState{.hide_item = item, .then = {}};
}

engine::ZoneTable item_use_zone(const ItemUseZone& z) {
  engine::ZoneTable t = zone(z.zoom);
  done_frame(t, Ref::flag(z.main_flag), z.pickup);
  t.inner = {patterns::wait_for_item("a1", skip_if(z.main_flag, "a3")), patterns::animation("a2", 0),
             patterns::rest("a3", z.pickup > 0 ? std::vector<int>{z.pickup} : std::vector<int>{})};
  return t;
}

engine::ZoneTable dial_zone(engine::ZoneKit& kit, const puzzles::DialLockTable& table, int pickup) {
  // Shared because the panel hook below keeps a copy of the pointer, so the lock outlives this
  // call.
  auto lock = std::make_shared<puzzles::DialLock>(table, kit);
  const int solved = table.solved_flag;
  engine::ZoneTable t = zone(table.zoom);
  done_frame(t, Ref::flag(solved), pickup);
  engine::InnerHook opened = patterns::success("a3", solved);
  opened.splice_item = table.success_hook_item;
  // Once solved, "a1" and "a2" both skip to "a4", past the success hook and its item splice.
  t.inner = {patterns::sub_zoom_spot("a1", skip_if(solved, "a4")),
             patterns::puzzle_panel("a2", skip_if(solved, "a4"),
                                  [lock](engine::ZoneKit&, Clip& inner) { lock->arm(inner.shared_from_this()); }),
             opened, patterns::rest("a4", {pickup})};
  return t;
}

}  // namespace vm::levels::level3
