/*
 * Turns gestures into pointer events queued on the stage, each step followed by a tick through the
 * callback.
 */
#include "app/pointer_input.hpp"

#include "app/clip_paths.hpp"
#include "platform/clip.hpp"

namespace vm::app {

void PointerInput::send(PointerAction action, Point p) {
  stage_.queue_pointer(action, p);
  tick_();
}

void PointerInput::tap(Point p) {
  // Queued without a tick of its own, so the tick in send handles both events.
  stage_.queue_pointer(PointerAction::Down, p);
  send(PointerAction::Up, p);
}

void PointerInput::down(Point p) { send(PointerAction::Down, p); }
void PointerInput::move(Point p) { send(PointerAction::Move, p); }
void PointerInput::up(Point p) { send(PointerAction::Up, p); }

void PointerInput::drag(Point from, Point to) {
  down(from);
  for (int i = 1; i <= kDragMoveTicks; ++i) {
    // The last step has t = 1 and lands on the target. From x 0 to 50 the moves go 5, 10, up to
    // 50; the whole drag takes 1 + 10 + 5 + 1 = 17 ticks.
    const float t = static_cast<float>(i) / static_cast<float>(kDragMoveTicks);
    move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
  }
  for (int i = 0; i < kDragHoldTicks; ++i) tick_();
  up(to);
}

bool clip_centre(const Clip& clip, Point* centre, std::string* error) {
  const Rect box = clip.bounds();
  if (box.empty()) {
    *error = describe_clip(clip) + " draws nothing on the stage, so it has no centre to press";
    return false;
  }
  *centre = box.centre();
  return true;
}

}  // namespace vm::app
