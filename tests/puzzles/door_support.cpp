/*
 * Builds fixture zones whose last rest starts the self-closing run and whose closed picture shows
 * a door, plus the arrow-and-ball board in front of one such door.
 */
#include "tests/puzzles/door_support.hpp"

#include "level_tables.hpp"

namespace vm::test {

DoorZone::DoorZone(int level_number, int zoom_number, ZonePlan p)
    : FixtureZone(std::move(p)),
      door(test::door(level_number, zoom_number), level),
      closing(self_closing_zone(level_number, zoom_number), level) {
  // Both hooks must be set before the trip to a2 and back, since re-entering a1 is what calls
  // on_closed with the picture.
  on_closed = [this](ClipPtr picture) { door.show(std::move(picture)); };
  on_rest = [this](ClipPtr in) { closing.run(std::move(in)); };
  // The closed-state hook ran before the door was known: draw it again.
  zoom()->goto_and_stop("a2");
  zoom()->goto_and_stop("a1");
}

ClipPtr DoorZone::room_picture() const {
  // For zoom 7 the picture is the child m7_2; null comes back when the zoom clip or that child is
  // missing.
  ClipPtr z = zoom();
  return z ? z->child("m" + std::to_string(plan.zoom) + "_2") : nullptr;
}

ClipPtr DoorZone::door_clip() const {
  ClipPtr picture = room_picture();
  return picture ? picture->child(door.table().door) : nullptr;
}

bool DoorZone::nav_shown(const std::string& name) const {
  ClipPtr b = stage.root()->child(name);
  return b && b->visible();
}

BoardZone::BoardZone()
    : DoorZone(1, 7, ZonePlan{"L1Z7", 7, {Step::Click, Step::Item, Step::Anim, Step::Panel, Step::Anim, Step::Rest},
                              9, 8, true}),
      board(puzzles_of(1).arrow_balls.front(), level) {
  arm_panel = [this](ClipPtr in) { board.arm(std::move(in)); };
}

void BoardZone::put_ball_on(int s) {
  const Point p = spot(s);
  part("b1")->set_position(p.x, p.y);
}

Point BoardZone::ball() const {
  ClipPtr b = part("b1");
  // A missing ball reads as (-1, -1), the same mark spot uses.
  return b ? Point{b->x(), b->y()} : Point{-1, -1};
}

Point BoardZone::spot(int s) const {
  ClipPtr c = part("c" + std::to_string(s));
  return c ? Point{c->x(), c->y()} : Point{-1, -1};
}

}  // namespace vm::test
