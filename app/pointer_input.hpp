#pragma once
// Pointer input as a finger gives it, for the automation driver. Every
// gesture step queues its events and runs one tick, so the stage has
// handled it (through its normal hit testing) before the script goes on.

#include <functional>
#include <string>
#include <vector>

#include "platform/geometry.hpp"
#include "platform/stage.hpp"

namespace vm::app {

// Ticks of a drag: moves spread over kDragMoveTicks, then kDragHoldTicks at
// the target before the release.
constexpr int kDragMoveTicks = 10;
constexpr int kDragHoldTicks = 5;

class PointerInput {
 public:
  // `tick` runs one logic tick (the driver's, which stops once the app ended).
  PointerInput(Stage& stage, std::function<void()> tick) : stage_(stage), tick_(std::move(tick)) {}

  void tap(Point p);  // down and up in one tick
  void down(Point p);
  void move(Point p);
  void up(Point p);
  // Down at `from`, moves to `to`, a hold there, then up.
  void drag(Point from, Point to);

 private:
  void send(PointerAction action, Point p);

  Stage& stage_;
  std::function<void()> tick_;
};

// Centre of a clip's bounding box on the stage; false (with *error) when it
// draws nothing there to aim at.
bool clip_centre(const Clip& clip, Point* centre, std::string* error);

}  // namespace vm::app
