#pragma once
// The web build's main loop: emscripten_set_main_loop on the browser's frame
// clock (no blocking loop), a fixed logic tick of 30 per second through the
// desktop's pacer, and one drawn frame per browser frame that ran a tick.
//
// The page's script (backend.js) turns DOM events into the calls below:
// pointer events on the canvas (one pointer: others are ignored while it is
// down, moves only while down, positions in stage units), Escape and the
// browser's back navigation as the back key, and page visibility as the app
// going to the background and coming back (a pointer held down then is
// released where it was last seen).

#include <functional>
#include <vector>

#include "platform/clip.hpp"
#include "platform/geometry.hpp"
#include "platform/input.hpp"
#include "platform/stage.hpp"

namespace vm::web {

struct LoopHooks {
  std::function<void(PointerAction, Point)> pointer;  // stage units
  std::function<void(DeviceKey)> key;
  std::function<void(AppEvent)> app;
  std::function<void()> tick;  // one logic tick
  std::function<void()> draw;  // one frame
  std::function<bool()> should_quit;
};

// Starts the loop and returns to the browser; the hooks live on until the
// game ends. Call once.
void run_loop(LoopHooks hooks);

}  // namespace vm::web
