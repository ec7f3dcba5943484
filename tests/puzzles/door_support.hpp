#pragma once
// Fixture zones that end in a door: the zone closes itself on its last wait
// label and its room picture shows the door. The arrow-and-ball board of
// Level 1 is one of them.

#include "puzzles/arrow_ball.hpp"
#include "puzzles/door.hpp"
#include "puzzles/self_closing.hpp"
#include "tests/puzzles/puzzle_support.hpp"

namespace vm::test {

class DoorZone : public FixtureZone {
 public:
  DoorZone(int level_number, int zoom_number, ZonePlan plan);
  ClipPtr room_picture() const;
  ClipPtr door_clip() const;  // the door in the room picture, or null
  bool nav_shown(const std::string& name) const;

  puzzles::Door door;
  puzzles::SelfClosing closing;
};

// Level 1's zoom shot 7: the board behind item 11, the exit door behind it.
class BoardZone : public DoorZone {
 public:
  BoardZone();
  // The ball stands on spot s (placed by hand, as the art may place it).
  void put_ball_on(int spot);
  Point ball() const;
  Point spot(int s) const;

  puzzles::ArrowBall board;
};

}  // namespace vm::test
