/*
 * Runs the game from browser callbacks through one shared Loop, which run_loop creates and g_loop
 * points to. Each frame asks the pacer how many ticks are due, runs them and then draws, while the
 * exported functions pass page events to the hooks between frames. Once should_quit answers true
 * the loop is marked as stopped, and later frames and events do nothing.
 */
#include "platform/web/web_loop.hpp"

#include <emscripten.h>

#include <cstdint>
#include <memory>

#include "platform/tick_pacer.hpp"

namespace vm::web {
namespace {

struct Loop {
  LoopHooks hooks;
  sdl::TickPacer pacer;
  double last_ms = 0;
  bool stopped = false;
};

Loop* g_loop = nullptr;

bool running() { return g_loop && !g_loop->stopped; }

void stop_if_ended() {
  if (!running() || !g_loop->hooks.should_quit || !g_loop->hooks.should_quit()) return;
  g_loop->stopped = true;
  emscripten_cancel_main_loop();
}

void frame() {
  Loop& l = *g_loop;
  const double now = emscripten_get_now();
  const auto elapsed_us = static_cast<std::int64_t>((now - l.last_ms) * 1000.0);
  l.last_ms = now;
  // Browsers pause frame callbacks on a hidden page, so the first frame back may report a long
  // gap: ten seconds make 300 ticks due, of which the pacer lets 4 run.
  const int ticks = l.pacer.advance(elapsed_us);
  // The end is tested after each tick: if the first of three ends the game, the other two and the
  // draw are skipped.
  for (int i = 0; i < ticks && running(); ++i) {
    l.hooks.tick();
    stop_if_ended();
  }
  if (ticks > 0 && running()) l.hooks.draw();
}

}  // namespace

void run_loop(LoopHooks hooks) {
  // Lives on the heap because the last 0 given to emscripten_set_main_loop makes run_loop return
  // while frames still need the hooks.
  g_loop = new Loop{std::move(hooks), sdl::TickPacer(30, 4), emscripten_get_now(), false};
  g_loop->hooks.draw();
  emscripten_set_main_loop(frame, 0, 0);
}

}  // namespace vm::web

// Called by the page's script, between frames, on the game's one thread.
extern "C" {

EMSCRIPTEN_KEEPALIVE void vm_web_pointer(int action, float x, float y) {
  using vm::PointerAction;
  if (!vm::web::running()) return;
  const PointerAction a = action == 0 ? PointerAction::Down : action == 1 ? PointerAction::Move : PointerAction::Up;
  vm::web::g_loop->hooks.pointer(a, vm::Point{x, y});
}

EMSCRIPTEN_KEEPALIVE void vm_web_key(int key) {
  if (!vm::web::running()) return;
  const vm::DeviceKey k = key == 1 ? vm::DeviceKey::Menu : key == 2 ? vm::DeviceKey::Search : vm::DeviceKey::Back;
  vm::web::g_loop->hooks.key(k);
  vm::web::stop_if_ended();
}

EMSCRIPTEN_KEEPALIVE void vm_web_visibility(int visible) {
  if (!vm::web::running()) return;
  auto& app = vm::web::g_loop->hooks.app;
  if (visible) {
    app(vm::AppEvent::Activate);
    app(vm::AppEvent::StageActivate);
  } else {
    app(vm::AppEvent::Deactivate);
  }
  vm::web::stop_if_ended();
}

}  // extern "C"
