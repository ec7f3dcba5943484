#pragma once
// The desktop (and phone) main loop: one window, input turned into stage
// pointer events, device keys and life-cycle events, a fixed logic tick of 30
// per second, and one drawn frame per display refresh. F11 and Alt+Enter
// switch full screen; the window carries the pack's icon (window_comforts.hpp).

#include <functional>
#include <string>
#include <vector>

#include "platform/art.hpp"
#include "platform/clip.hpp"
#include "platform/geometry.hpp"
#include "platform/input.hpp"
#include "platform/stage.hpp"

namespace vm::sdl {

struct WindowHooks {
  std::function<void(PointerAction, Point)> pointer;  // stage units
  std::function<void(DeviceKey)> key;
  std::function<void(AppEvent)> app;
  // One logic tick; called 30 times per real second on a fixed step, catching
  // up at most a few ticks after a stall (the rest of a long stall is dropped).
  std::function<void()> tick;
  std::function<std::vector<const Clip*>()> layers;
  std::function<bool()> should_quit;
  // Drawing problems (a missing image, ...), each once. Default: standard error.
  std::function<void(const std::string&)> warn;
  // Told after F11 or Alt+Enter switched the window to (true) or from full screen.
  std::function<void(bool)> full_screen;
};

struct WindowOptions {
  std::string title = "Vellmoor";
  // The desktop entry's id, which Wayland matches to the window for its icon
  // and name (X11 matches the program's name to StartupWMClass instead).
  std::string app_id;
  int width = 800, height = 480;
  bool full_screen = false;  // start on the whole screen
  std::string font_path, bold_font_path;
  const art::Pack* pack = nullptr;
  long max_ticks = -1;     // stop after this many ticks (tests); negative: no limit
  std::string screenshot;  // PNG of the last frame, written at exit
};

// Runs until the window is closed, should_quit() says so or max_ticks have
// run. Returns 0 when all went well; otherwise sets *error: 1 when no window
// could be opened, 2 when the screenshot could not be written.
int run_window(const WindowOptions& opt, const WindowHooks& hooks, std::string* error);

}  // namespace vm::sdl
